#!/usr/bin/env bash
# The source folders use only what lies below them:
# main -> dialogs -> files -> model -> shared/tools. Prints every include that points up.
set -u
src=${1:?source folder}
cd "$src" || exit 2
order=(shared/tools model files dialogs main)
rank() { local i; for i in "${!order[@]}"; do [ "${order[$i]}" = "$1" ] && echo "$i" && return; done; echo -1; }
bad=0
for layer in "${order[@]}"; do
  own=$(rank "$layer")
  while IFS= read -r hit; do
    target=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$hit")
    for other in "${order[@]}"; do
      case "$target" in "$other"/*)
        if [ "$(rank "$other")" -gt "$own" ]; then echo "upward include: $hit"; bad=1; fi ;;
      esac
    done
  done < <(grep -rnE '^#include "' "$layer" --include='*.h' --include='*.cpp' || true)
done
# The model and the file formats build without widgets.
if grep -rnE '#include <(QtWidgets/)?Q(Widget|Dialog|LineEdit|ComboBox|MessageBox|Application)>' model files shared/tools/XmlElement.* 2>/dev/null; then
  bad=1
fi
if [ "$bad" -eq 0 ]; then echo "layers: every include points down"; fi
exit "$bad"
