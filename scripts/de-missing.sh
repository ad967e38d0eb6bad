#!/usr/bin/env bash
# Lists the texts of src/ that are marked for translation but have no German
# text yet, and checks the German catalog.
#
#   scripts/de-missing.sh [CATALOG]
#
# CATALOG defaults to resources/locale/de/wxqv.po. The texts are extracted
# from src/ (*.cpp, *.h, *.inc) with the keywords of src/core/i18n-keywords.txt,
# as the build's wxqvo_pot target does. Every text without a msgstr, or with
# a fuzzy one, is printed on standard output as a PO entry (its source places
# as "#:" lines, msgstr empty): fill them in and paste them into the catalog.
# Then `msgfmt --check` is run on the catalog as it is and on the catalog with
# the format flags of the sources (so a "%s" lost in a translation shows even
# where the catalog lacks its c-format line).
#
# Exit status: 0 when every text has a German entry and both checks pass;
# 1 when a text is missing or a check fails; 2 when a tool is missing or
# the extraction fails.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
po=${1:-$root/resources/locale/de/wxqv.po}

for tool in xgettext msgmerge msgattrib msgcat msgfmt; do
    if ! command -v "$tool" >/dev/null; then
        echo "de-missing: $tool is not installed (Debian package gettext)" >&2
        exit 2
    fi
done
if [[ ! -f $po ]]; then
    echo "de-missing: no catalog at $po" >&2
    exit 2
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

keywords=()
while IFS= read -r line; do
    line=${line%%#*}
    line=${line//[[:space:]]/}
    [[ -n $line ]] && keywords+=("--keyword=$line")
done <"$root/src/core/i18n-keywords.txt"
if ((${#keywords[@]} == 0)); then
    echo "de-missing: no keywords in src/core/i18n-keywords.txt" >&2
    exit 2
fi

# Paths relative to the tree, so that the "#:" lines read src/...
(cd "$root" && find src -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' \) | LC_ALL=C sort) \
    >"$tmp/sources"
if ! (cd "$root" && xgettext --from-code=UTF-8 -C "${keywords[@]}" --sort-by-file --package-name=wxQVO \
          --force-po -o "$tmp/wxqv.pot" --files-from="$tmp/sources"); then
    echo "de-missing: xgettext failed" >&2
    exit 2
fi

# No fuzzy matching: a text new to the catalog must stay untranslated here,
# not borrow the translation of a similar one.
if ! msgmerge --quiet --no-fuzzy-matching -o "$tmp/merged.po" "$po" "$tmp/wxqv.pot"; then
    echo "de-missing: msgmerge failed on $po" >&2
    exit 1
fi

# A fuzzy entry counts as missing (the catalog build leaves it out): clear
# its mark and its text, then keep what is untranslated.
msgattrib --force-po --no-obsolete --clear-fuzzy --empty -o "$tmp/unfuzzy.po" "$tmp/merged.po" &&
    msgattrib --force-po --untranslated --no-obsolete -o "$tmp/missing.po" "$tmp/unfuzzy.po" || exit 2

# Print the entries without the header.
missing=$(awk 'BEGIN { RS = ""; ORS = "\n\n" } !/(^|\n)msgid ""\nmsgstr ""\n"/' "$tmp/missing.po")
status=0
if [[ -n $missing ]]; then
    count=$(grep -c '^msgid ' <<<"$missing")
    echo "$count text(s) marked for translation in src/ have no German text in $po, or a fuzzy one" \
         "(msgmerge also makes an entry fuzzy whose fields no longer match the source's):" >&2
    printf '%s\n' "$missing"
    status=1
fi

if ! msgfmt --check -o /dev/null "$po"; then
    echo "de-missing: msgfmt --check fails on $po" >&2
    status=1
fi
if ! msgfmt --check -o /dev/null "$tmp/merged.po"; then
    echo "de-missing: msgfmt --check fails on $po with the format flags of the sources" >&2
    status=1
fi

unused=$(msgattrib --only-obsolete "$tmp/merged.po" | grep -c '^#~ msgid ' || true)
if ((unused > 0)); then
    echo "de-missing: note: $unused entr(y/ies) of $po are no longer used in src/" >&2
fi
exit $status
