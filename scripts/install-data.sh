#!/usr/bin/env bash
# Puts the tips file, the licence text and the language choice file into the
# data folder (~/.config/wxQVO, or $XDG_CONFIG_HOME/wxQVO) when they are
# missing. A file the user already has is never overwritten.
set -euo pipefail
cd "$(dirname "$0")/.."

data_dir="${XDG_CONFIG_HOME:-$HOME/.config}/wxQVO"
mkdir -p -- "$data_dir"
for name in wxQVO-Tips.txt wxQvo-License.txt wxQvoLang.INI; do
  src="resources/data/$name"
  dest="$data_dir/$name"
  # -L too: never write through a link the user (or anyone) left there.
  if [ ! -e "$dest" ] && [ ! -L "$dest" ]; then
    cp -- "$src" "$dest.new.$$"
    mv -n -- "$dest.new.$$" "$dest"
    rm -f -- "$dest.new.$$"
  fi
done
