#!/bin/bash
# damaged_files.sh BUILD: each file of a played profile cut, emptied, garbled or missing.
exec python3 "$(dirname "$0")/damaged_files.py" "$@"
