#!/usr/bin/env bash
# Installs the build into a temporary prefix, validates what a desktop reads there (the
# desktop entry, the AppStream data, the file types), checks that the manual's pictures came
# with it, and runs the installed lumvar-cli on an installed example: solving as the build
# tree does, and drawing through its installed modules (the board, and the plot of a table).
#   check_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
# Polish answers, whatever the machine's locale, and no language a user chose in the program.
export LANGUAGE=pl XDG_CONFIG_HOME=$prefix/config XDG_STATE_HOME=$prefix/state
cmake --install "$build" --prefix "$prefix" >/dev/null

share=$prefix/share
desktop-file-validate "$share/applications/lumvar.desktop"
appstreamcli validate --no-net "$share/metainfo/pl.lumvar.Lumvar.metainfo.xml"
for f in mime/packages/lumvar.xml icons/hicolor/scalable/apps/lumvar.svg \
    icons/hicolor/48x48/apps/lumvar.png icons/hicolor/48x48/mimetypes/application-x-lumvar-schematic.png \
    man/man1/lumvar-cli.1.gz lumvar/Lumvar.html lumvar/Lumvar_en.html lumvar/Lumvar_uk.html \
    lumvar/translations/lumvar_en.qm lumvar/translations/lumvar_uk.qm; do
    [ -s "$share/$f" ] || { echo "not installed: share/$f" >&2; exit 1; }
done
[ -x "$prefix/bin/lumvar" ] || { echo "not installed: bin/lumvar" >&2; exit 1; }
# The chart comes as a module, loaded when "Wykres" is first shown: the program starts without
# Qt's Charts, Svg and OpenGL modules (the system's GL libraries come with Qt Gui, and some
# builds name them).
module=$(find "$prefix" -name lumvar-chart.so)
[ -n "$module" ] && readelf -d "$module" | grep -q 'libQt6Charts' ||
    { echo "the chart module is not installed" >&2; exit 1; }
if readelf -d "$prefix/bin/lumvar" | grep -E 'NEEDED.*libQt6(Charts|Svg|OpenGL)'; then
    echo "lumvar loads the chart's libraries at start" >&2
    exit 1
fi

# Each manual (Polish, English, Ukrainian) stands alone: every picture it shows lies beside it,
# installed and in the build tree (where the program finds it too), it loads nothing from the
# network, and the translations keep the Polish manual's sections, so a link into one section
# works in every language.
sections() { grep -o '<h2 id="[^"]*"' "$1"; }
for manual in "$share"/lumvar/Lumvar.html "$share"/lumvar/Lumvar_en.html "$share"/lumvar/Lumvar_uk.html; do
    pictures=$(grep -o '<img src="[^"]*"' "$manual" | sed 's/^<img src="//; s/"$//')
    [ -n "$pictures" ] || { echo "the manual shows no pictures: $manual" >&2; exit 1; }
    for picture in $pictures; do
        for folder in "$share/lumvar" "$build/bin"; do
            head -c 4 "$folder/$picture" 2>/dev/null | grep -q PNG ||
                { echo "the manual's picture is missing: $folder/$picture" >&2; exit 1; }
        done
    done
    if grep -Eq '(src|href)="(https?:)?//' "$manual"; then
        echo "the manual loads something from the network: $manual" >&2
        exit 1
    fi
    [ "$(sections "$manual")" = "$(sections "$share/lumvar/Lumvar.html")" ] ||
        { echo "the manual's sections differ from the Polish one's: $manual" >&2; exit 1; }
    cmp -s "$manual" "$build/bin/$(basename "$manual")" ||
        { echo "the build tree lacks the manual: $manual" >&2; exit 1; }
done

example=$share/lumvar/examples/prawo_ohma.smt
# The lesson pack: five templates, no answer key among them (pupils' machines have the lessons),
# each one the installed program solves and makes a task of.
[ "$(ls "$share/lumvar/lessons/"*.smt | wc -l)" = 5 ] || { echo "the lessons are not installed" >&2; exit 1; }
if ls "$share/lumvar/lessons/" | grep -q '\.json$'; then
    echo "an answer key is installed beside the lessons" >&2; exit 1
fi
for lesson in "$share/lumvar/lessons/"*.smt; do
    "$prefix/bin/lumvar-cli" solve --exact "$lesson" >/dev/null ||
        { echo "the installed lumvar-cli cannot solve $lesson" >&2; exit 1; }
done
lesson_task=$(mktemp -d)
"$prefix/bin/lumvar-cli" task "$share/lumvar/lessons/zadanie_1_prawo_ohma.smt" -o "$lesson_task/z.smt" \
    --key "$lesson_task/k.json" --hide Opornik-1 --variants 2 >/dev/null ||
    { echo "the installed lumvar-cli cannot make a task of a lesson" >&2; exit 1; }
[ -s "$lesson_task/z-02.smt" ] && [ -s "$lesson_task/k.json" ] ||
    { echo "the lesson's task variants were not written" >&2; exit 1; }
rm -rf "$lesson_task"
installed=$("$prefix/bin/lumvar-cli" solve --exact "$example")
built=$("$build/bin/lumvar-cli" solve --exact "$example")
[ "$installed" = "$built" ] || { echo "the installed lumvar-cli solves differently" >&2; exit 1; }
grep -q "odczyt" <<<"$installed"
# The installed program finds its translations: it answers in the system's language.
env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=en_US.UTF-8 "$prefix/bin/lumvar-cli" solve --exact \
    "$example" | grep -q "reading"
env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=uk_UA.UTF-8 "$prefix/bin/lumvar-cli" --help |
    grep -q "Використання"

errors=$prefix/render.err
QT_QPA_PLATFORM= "$prefix/bin/lumvar-cli" render "$example" -o "$prefix/board.png" 2>"$errors"
[ -s "$prefix/board.png" ] || { echo "the installed lumvar-cli drew nothing" >&2; exit 1; }
[ ! -s "$errors" ] || { echo "messages on stderr:" >&2; cat "$errors" >&2; exit 1; }
# A table as a teacher's editor may have saved it (UTF-8, LF), plotted through the installed
# plot module, and fitted without it.
table=$prefix/tabela.uis
printf 'Program LUMVAR w. 1.0\nTabela wyników\nLp. \tAmperomierz-1 [mA]\tWoltomierz-1 [V]\n1\t100,0\t11,00\n2\t200,0\t9,95\n3\t300,0\t9,05\n' >"$table"
QT_QPA_PLATFORM= "$prefix/bin/lumvar-cli" plot "$table" --x 1 --y 2 -o "$prefix/plot.svg" >/dev/null 2>"$errors"
grep -q "<svg" "$prefix/plot.svg" || { echo "the installed lumvar-cli plotted nothing" >&2; exit 1; }
[ ! -s "$errors" ] || { echo "messages on stderr:" >&2; cat "$errors" >&2; exit 1; }
"$prefix/bin/lumvar-cli" plot "$table" --x 1 --y 2 --json | grep -q '"status": "ok"'
echo "installed and validated in $prefix"
