#!/bin/bash
# full_disk.sh BUILD: play on a full disk, as root.
exec python3 "$(dirname "$0")/full_disk.py" "$@"
