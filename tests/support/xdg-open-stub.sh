#!/bin/sh
# Stands in for the desktop's URL opener: appends what it was handed to the file named by
# TAGFORGE_OPENED_LOG, one line a call: the number of arguments, a blank, the arguments.
# Without that file it fails, as an opener that cannot open anything does.
[ -n "$TAGFORGE_OPENED_LOG" ] || exit 1
printf '%s %s\n' "$#" "$*" >> "$TAGFORGE_OPENED_LOG"
