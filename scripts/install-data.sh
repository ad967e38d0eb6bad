#!/usr/bin/env bash
# Puts the tips file, the licence text, the language choice file and a
# starter keywords categories file into the data folder (~/.config/wxQVO, or $XDG_CONFIG_HOME/wxQVO) when they are
# missing. A file the user already has is never overwritten.
set -euo pipefail
cd "$(dirname "$0")/.."

data_dir="${XDG_CONFIG_HOME:-$HOME/.config}/wxQVO"
mkdir -p -- "$data_dir"
# The language the installation records: the user's own when the program
# has a catalog for it, else English.
user_lang="${LC_ALL:-${LC_MESSAGES:-${LANG:-en}}}"
user_lang="${user_lang%%[_.@]*}"
case "$user_lang" in
  ''|*[!a-z]*) user_lang=en ;;
esac
[ -f "resources/locale/$user_lang/wxqv.po" ] || user_lang=en

for name in wxQVO-Tips.txt wxQvo-License.txt wxQvoLang.INI wxQvoCategories.txt; do
  src="resources/data/$name"
  dest="$data_dir/$name"
  # -L too: never write through a link the user (or anyone) left there.
  if [ ! -e "$dest" ] && [ ! -L "$dest" ]; then
    if [ "$name" = wxQvoLang.INI ]; then
      sed "s/^Lang=.*/Lang=$user_lang/" -- "$src" > "$dest.new.$$"
    else
      cp -- "$src" "$dest.new.$$"
    fi
    mv -n -- "$dest.new.$$" "$dest"
    rm -f -- "$dest.new.$$"
  fi
done
