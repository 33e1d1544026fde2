#!/usr/bin/env bash
# Runs check-layers.sh over a small tree with every spelling of a forbidden include planted in
# it: each line marked "// bad" must be reported, and nothing else.
#
# Usage: check-layers-selftest.sh CHECK_SCRIPT
set -u
check=${1:?check-layers.sh}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
src=$(cd "$tmp" && pwd -P)/source
mkdir -p "$src"/{shared/tools,model,files,dialogs,main} "$tmp/qt/QtWidgets"
touch "$tmp/qt/QtWidgets/QWidget" "$tmp/qt/QtWidgets/qwidget.h"
for f in shared/tools/Base.h shared/tools/Gui.h model/Field.h files/File.h dialogs/Dlg.h main/mainFrm.h; do
  echo '#pragma once' >"$src/$f"
done

cat >"$src/model/Bad.cpp" <<CODE
#include "Field.h"
#include "model/Field.h"
#include "../model/Field.h"
#include "shared/tools/Base.h"
#include <shared/tools/Base.h>
#include <QString>
#include "main/mainFrm.h" // bad
#include <main/mainFrm.h> // bad
#include "../main/mainFrm.h" // bad
#include "./../files/File.h" // bad
#include "../../source/main/mainFrm.h" // bad
#include "../../source/./dialogs//Dlg.h" // bad
#include "$src/main/mainFrm.h" // bad
#include"dialogs/Dlg.h" // bad
  #  include   <files/File.h> // bad
#include "shared/tools/Gui.h" // bad
#include <QWidget> // bad
#include <qwidget.h> // bad
#include <QtWidgets/QLabel> // bad
// #include "main/mainFrm.h" is no include
CODE
# The same with Windows line ends, in a header.
sed 's/$/\r/' "$src/model/Bad.cpp" >"$src/files/BadCrLf.h"
sed -i 's#"Field.h"#"model/Field.h"#; s#"\.\./files/File\.h" // bad#"../files/File.h"#; s#<files/File.h> // bad#<files/File.h>#; s#"\./\.\./files/File\.h" // bad#"./../files/File.h"#' "$src/files/BadCrLf.h"
# Widgets are fine above the core.
cat >"$src/dialogs/Good.cpp" <<'CODE'
#include "Dlg.h"
#include "files/File.h"
#include "shared/tools/Gui.h"
#include <QWidget>
#include "../model/Field.h"
CODE

out=$(bash "$check" "$src" "$tmp/qt/QtWidgets" shared/tools/Gui.h)
status=$?
fail=0
if [ "$status" -ne 1 ]; then
  echo "check exited with $status, not 1"
  fail=1
fi
for file in model/Bad.cpp files/BadCrLf.h; do
  expected=$(grep -n '// bad' "$src/$file" | cut -d: -f1 | tr '\n' ' ')
  got=$(grep -o " $file:[0-9]*:" <<<"$out" | cut -d: -f2 | tr '\n' ' ')
  if [ "$expected" != "$got" ]; then
    echo "$file: expected lines [$expected], reported [$got]"
    fail=1
  fi
done
if grep -q 'dialogs/Good.cpp' <<<"$out"; then
  echo "a good include was reported"
  fail=1
fi
if [ "$fail" -ne 0 ]; then
  echo "--- the check said:"
  echo "$out"
  exit 1
fi
echo "layers check: every planted include reported, nothing else"
