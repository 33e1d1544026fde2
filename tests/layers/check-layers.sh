#!/usr/bin/env bash
# The source folders use only what lies below them:
#   main -> dialogs -> files -> model -> shared/tools
# and the files of kalumo_core (model, files and the tools that are not widget tools) use no
# widgets.
#
# Usage: check-layers.sh SOURCE_DIR QTWIDGETS_HEADER_DIR [WIDGET_TOOL ...]
#   QTWIDGETS_HEADER_DIR  Qt's QtWidgets include folder (the one holding QWidget)
#   WIDGET_TOOL           a file of shared/tools built into kalumo_ui, relative to SOURCE_DIR
#
# Every #include, in quotes or angle brackets, is resolved the way the compiler finds it: first
# against the including file's folder, then against SOURCE_DIR, which is on the include path.
# Prints one line for each include that breaks a rule; exits 1 when there is one.
set -u
src=${1:?source folder}
widgets=${2:?QtWidgets header folder}
shift 2
[ -d "$widgets" ] || { echo "layers: no QtWidgets header folder at $widgets" >&2; exit 2; }
cd "$src" || exit 2
root=$(pwd -P)

declare -A widgetTool=()
for tool in "$@"; do widgetTool[$tool]=1; done

# The functions below answer in REPLY: a subshell for each of thousands of includes is slow.

# Lower layers have lower numbers; -1 for files outside the layers.
rank() {
  case $1 in
    shared/tools/*) REPLY=0 ;;
    model/*) REPLY=1 ;;
    files/*) REPLY=2 ;;
    dialogs/*) REPLY=3 ;;
    main/*) REPLY=4 ;;
    *) REPLY=-1 ;;
  esac
}

# Removes "." and ".." from an absolute path, as the compiler reads it (".." at the root stays there).
normalize() {
  local -a parts=() out=()
  local part
  IFS=/ read -ra parts <<<"$1"
  for part in "${parts[@]}"; do
    case $part in
      '' | .) ;;
      ..) ((${#out[@]})) && unset 'out[-1]' ;;
      *) out+=("$part") ;;
    esac
  done
  local IFS=/
  REPLY="/${out[*]}"
}

# The file under SOURCE_DIR that `#include TARGET` in FILE reaches, or empty. A path that
# leaves SOURCE_DIR and comes back into it ("../../source/main/x.h") reaches that file too.
resolve() {
  local file=$1 target=$2 folder=.
  [[ $file == */* ]] && folder=${file%/*}
  local -a candidates=("$target")
  [[ $target != /* ]] && candidates=("$root/$folder/$target" "$root/$target")
  local candidate
  for candidate in "${candidates[@]}"; do
    normalize "$candidate"
    if [[ $REPLY == "$root"/* ]] && [ -f "$REPLY" ]; then
      REPLY=${REPLY#"$root"/}
      return 0
    fi
  done
  REPLY=
}

isCore() {
  case $1 in
    model/* | files/*) return 0 ;;
    shared/tools/*) [ -z "${widgetTool[$1]:-}" ] ;;
    *) return 1 ;;
  esac
}

# A Qt header of the widgets module: anything in a QtWidgets folder, or a header by that name
# in Qt's QtWidgets include folder (<QPlainTextEdit>, <qwidget.h>).
isWidgetHeader() {
  [[ /$1/ == */QtWidgets/* ]] || { [[ $1 != */* ]] && [ -f "$widgets/$1" ]; }
}

bad=0
refuse() {
  echo "$1"
  bad=1
}

include='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]*)[>"]'
while IFS= read -r file; do
  rank "$file"
  own=$REPLY
  ((own >= 0)) || continue
  nr=0
  # shellcheck disable=SC2094 # the file is only read; the functions take its name
  while IFS= read -r -u 3 line || [ -n "$line" ]; do
    nr=$((nr + 1))
    line=${line%$'\r'}
    [[ $line =~ $include ]] || continue
    target=${BASH_REMATCH[2]}
    where="$file:$nr: ${line#"${line%%[![:space:]]*}"}"
    resolve "$file" "$target"
    reached=$REPLY
    if [ -n "$reached" ]; then
      rank "$reached"
      if ((REPLY > own)); then
        refuse "upward include: $where -> $reached"
      elif isCore "$file" && ! isCore "$reached"; then
        refuse "widget tool in kalumo_core: $where -> $reached"
      fi
    elif isCore "$file" && isWidgetHeader "$target"; then
      refuse "widget header in kalumo_core: $where"
    fi
  done 3<"$file"
done < <(find . -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) | sed 's#^\./##' | sort)

if [ "$bad" -eq 0 ]; then echo "layers: every include points down, kalumo_core uses no widgets"; fi
exit "$bad"
