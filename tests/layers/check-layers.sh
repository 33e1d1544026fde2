#!/usr/bin/env bash
# The source folders use only what lies below them:
# main -> dialogs -> files -> model -> shared/tools. Prints every include that points up.
set -u
src=${1:?source folder}
cd "$src" || exit 2
declare -A rank=([shared/tools]=0 [model]=1 [files]=2 [dialogs]=3 [main]=4)
bad=0
while IFS= read -r hit; do
  file=${hit%%:*}
  target=${hit#*#include \"}
  target=${target%%\"*}
  own=-1
  other=-1
  for layer in "${!rank[@]}"; do
    [[ $file == "$layer"/* ]] && own=${rank[$layer]}
    [[ $target == "$layer"/* ]] && other=${rank[$layer]}
  done
  if ((own >= 0 && other > own)); then
    echo "upward include: $hit"
    bad=1
  fi
done < <(grep -rnE '^#include "' . --include='*.h' --include='*.cpp' | sed 's#^\./##')
# The model and the file formats build without widgets.
if grep -rnE '#include <(QtWidgets/)?Q(Widget|Dialog|LineEdit|ComboBox|MessageBox|Application)>' model files; then
  bad=1
fi
if [ "$bad" -eq 0 ]; then echo "layers: every include points down"; fi
exit "$bad"
