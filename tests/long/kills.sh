#!/bin/bash
# kills.sh BUILD: SIGKILL at 200 random moments of play, and each start after it checked.
exec python3 "$(dirname "$0")/kills.py" "$@"
