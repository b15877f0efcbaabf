#!/usr/bin/env bash
# Checks that a Windows executable imports only DLLs that every Windows 10 or 11 has.
# usage: importy.sh OBJDUMP EXE
set -euo pipefail
objdump=$1 program=$2
systemowe='^(KERNEL32|msvcrt|ntdll|USER32|ADVAPI32|api-ms-win-[a-z0-9-]+)\.dll$'
dll=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
echo "imports:" $dll
[ -n "$dll" ] || { echo "no import table found"; exit 1; }
obce=$(grep -v -i -E "$systemowe" <<<"$dll" || true)
if [ -n "$obce" ]; then
    echo "imports DLLs beyond the system's own:" $obce
    exit 1
fi
