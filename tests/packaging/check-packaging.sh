#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks what the program installs and what its Debian package holds.
#   check-packaging.sh install BUILD_DIR APP_ID VERSION SOURCE_DIR PRINTING_DIR
#       installs into a temporary prefix and validates it
#   check-packaging.sh deb BUILD_DIR APP_ID VERSION SOURCE_DIR PRINTING_DIR
#       builds the .deb with CPack, inspects it, and runs lintian and hardening-check on it
# VERSION is the project's version from CMake: every file that shows a version must show it.
# PRINTING_DIR is where the printing library goes, relative to the prefix.
# Every failed check is reported; the script exits non-zero if any failed.
set -uo pipefail

mode=$1
build=$(cd "$2" && pwd)
app_id=$3
version=$4
source_dir=$5
printing_dir=$6

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
pass() {
    echo "ok: $*"
}

# The files the program installs, relative to the prefix. Nothing more, nothing less.
expected_files() {
    printf '%s\n' \
        bin/tessaline \
        "${printing_dir}/libtessaline_printing.so" \
        "share/applications/${app_id}.desktop" \
        share/doc/tessaline/changelog.gz \
        share/doc/tessaline/copyright \
        "share/icons/hicolor/128x128/apps/${app_id}.png" \
        "share/icons/hicolor/256x256/apps/${app_id}.png" \
        "share/icons/hicolor/48x48/apps/${app_id}.png" \
        "share/icons/hicolor/scalable/apps/${app_id}.svg" \
        share/man/man1/tessaline.1.gz \
        "share/mime/packages/${app_id}.xml" \
        "share/metainfo/${app_id}.metainfo.xml"
    # Each translated manual page, in its language's folder.
    local page
    for page in "$source_dir"/data/man/tessaline.*.1.in; do
        page=${page##*/tessaline.}
        echo "share/man/${page%.1.in}/man1/tessaline.1.gz"
    done
}

sorted_expected_files() {
    expected_files | LC_ALL=C sort
}

check_file_list() {
    local prefix=$1 actual
    actual=$(cd "$prefix" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort)
    if [ "$actual" = "$(sorted_expected_files)" ]; then
        pass "installed files under $2 are exactly the expected ones"
    else
        fail "installed files under $2 differ from the expected ones:"
        diff <(sorted_expected_files) <(printf '%s\n' "$actual") >&2
    fi
    if [ -x "$prefix/bin/tessaline" ]; then
        pass "the program is executable"
    else
        fail "$2/bin/tessaline is not executable"
    fi
}

# Width and height of a PNG, read from its IHDR chunk.
png_size() {
    local bytes
    bytes=$(od -An -tx1 -j16 -N8 "$1" | tr -d ' \n')
    echo "$((16#${bytes:0:8}))x$((16#${bytes:8:8}))"
}

check_icons() {
    local prefix=$1 size file signature
    for size in 48 128 256; do
        file="$prefix/share/icons/hicolor/${size}x${size}/apps/${app_id}.png"
        [ -f "$file" ] || { fail "no ${size}x${size} icon"; continue; }
        signature=$(od -An -tx1 -N8 "$file" | tr -d ' \n')
        if [ "$signature" != 89504e470d0a1a0a ]; then
            fail "the ${size}x${size} icon is not a PNG"
        elif [ "$(png_size "$file")" != "${size}x${size}" ]; then
            fail "the ${size}x${size} icon is $(png_size "$file") pixels"
        else
            pass "the ${size}x${size} icon is a ${size}x${size} PNG"
        fi
    done
    file="$prefix/share/icons/hicolor/scalable/apps/${app_id}.svg"
    if [ -f "$file" ] && grep -q '<svg' "$file" \
        && grep -Eq '<svg[^>]* viewBox="0 0 ([0-9.]+) \1"' "$file"; then
        pass "the scalable icon is a square SVG"
    else
        fail "the scalable icon is missing or not a square SVG"
    fi
}

check_desktop_file() {
    local prefix=$1 file output exec_name icon
    file="$prefix/share/applications/${app_id}.desktop"
    if output=$(desktop-file-validate "$file" 2>&1) && [ -z "$output" ]; then
        pass "desktop-file-validate accepts the launcher without a remark"
    else
        fail "desktop-file-validate: $output"
    fi
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$file")
    if [ -x "$prefix/bin/$exec_name" ]; then
        pass "the launcher starts the installed program ($exec_name)"
    else
        fail "the launcher's Exec ($exec_name) is not an installed program"
    fi
    icon=$(sed -n 's/^Icon=//p' "$file")
    if [ "$icon" = "$app_id" ]; then
        pass "the launcher's icon is the application id"
    else
        fail "the launcher's icon is '$icon', not '$app_id'"
    fi
}

check_mime_type() {
    local prefix=$1 file mime
    file="$prefix/share/mime/packages/${app_id}.xml"
    mime=$(mktemp -d)
    mkdir -p "$mime/packages"
    cp "$file" "$mime/packages/"
    if update-mime-database "$mime" >/dev/null 2>&1 \
        && [ -f "$mime/application/x-tessaline-answers.xml" ] \
        && grep -q '^application/x-tessaline-answers:\*\.tessaline$' "$mime/globs"; then
        pass "update-mime-database takes the answers file type and its extension"
    else
        fail "update-mime-database does not take the answers file type"
    fi
    rm -rf "$mime"
    if grep -q '^MimeType=application/x-tessaline-answers;$' \
        "$prefix/share/applications/${app_id}.desktop"; then
        pass "the launcher opens answers files"
    else
        fail "the launcher does not name the answers file type"
    fi
}

check_metainfo() {
    local prefix=$1 file output
    file="$prefix/share/metainfo/${app_id}.metainfo.xml"
    # Pedantic: not even a remark is left.
    if output=$(appstreamcli validate --pedantic --no-net "$file" 2>&1); then
        pass "appstreamcli validate --pedantic accepts the metainfo"
    else
        fail "appstreamcli validate --pedantic: $output"
    fi
    # The tree check also finds the launcher the metainfo names.
    if output=$(appstreamcli validate-tree --no-net "$prefix" 2>&1); then
        pass "appstreamcli validate-tree accepts the installed tree"
    else
        fail "appstreamcli validate-tree: $output"
    fi
    if grep -q "<id>${app_id}</id>" "$file" \
        && grep -q "<launchable type=\"desktop-id\">${app_id}.desktop</launchable>" "$file"; then
        pass "the metainfo's id and launchable are the application id"
    else
        fail "the metainfo's id or launchable is not $app_id"
    fi
    check_screenshots "$file"
    if grep -q "<release version=\"${version}\" date=\"[0-9-]*\">" "$file"; then
        pass "the metainfo's newest release is $version"
    else
        fail "the metainfo has no release entry for $version"
    fi
}

# Every screenshot the metainfo shows is one of data/screenshots at its stated size, and every
# stored screenshot is shown.
check_screenshots() {
    local file=$1 width height url name stored shown=()
    while read -r width height url; do
        name=${url##*/}
        shown+=("$name")
        stored="$source_dir/data/screenshots/$name"
        if [ ! -f "$stored" ]; then
            fail "the metainfo shows $name, which data/screenshots lacks"
        elif [ "$(png_size "$stored")" != "${width}x${height}" ]; then
            fail "$name is $(png_size "$stored") pixels, the metainfo says ${width}x${height}"
        else
            pass "the screenshot $name is stored at its stated size"
        fi
    done < <(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">\([^<]*\)</image>.*|\1 \2 \3|p' "$file")
    for stored in "$source_dir"/data/screenshots/*.png; do
        name=$(basename "$stored")
        if [[ " ${shown[*]} " != *" $name "* ]]; then
            fail "data/screenshots/$name is shown nowhere in the metainfo"
        fi
    done
    if [ ${#shown[@]} -eq 0 ]; then
        fail "the metainfo shows no screenshot"
    fi
}

check_man_page() {
    local prefix=$1 page warnings text
    page="$prefix/share/man/man1/tessaline.1.gz"
    warnings=$(gzip -dc "$page" | groff -man -Tutf8 -ww -z 2>&1)
    if [ -z "$warnings" ]; then
        pass "groff renders the man page without a warning"
    else
        fail "groff warns on the man page: $warnings"
    fi
    warnings=$(MANWIDTH=80 man -l --warnings "$page" 2>&1 >/dev/null)
    text=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
    if [ -z "$warnings" ] && grep -q '^NAME' <<<"$text" && grep -q '^SYNOPSIS' <<<"$text" \
        && grep -q 'tessaline - draw a system context diagram' <<<"$text"; then
        pass "man -l renders the page with its name and synopsis"
    else
        fail "man -l does not render the page cleanly: $warnings"
    fi
    if grep -Eq "^Tessaline ${version//./\\.} +[0-9-]+ +TESSALINE\(1\)$" <<<"$text"; then
        pass "the man page shows version $version"
    else
        fail "the man page's footer does not show version $version: $(tail -n1 <<<"$text")"
    fi
}

# A translated page renders cleanly in a UTF-8 session, with the program's name line and the
# version, as the English one does.
check_translated_man_pages() {
    local prefix=$1 page language warnings text
    for page in "$prefix"/share/man/*/man1/tessaline.1.gz; do
        language=${page#"$prefix"/share/man/}
        language=${language%%/*}
        [ "$language" = man1 ] && continue
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l --warnings "$page" 2>&1 >/dev/null)
        text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
        if [ -z "$warnings" ] && grep -q '^ *tessaline - [^ ]' <<<"$text" \
            && grep -Eq 'tessaline +--export' <<<"$text" \
            && grep -Eq "^Tessaline ${version//./\\.} +[0-9-]+ +TESSALINE\(1\)$" <<<"$text"; then
            pass "the $language man page renders with its name, synopsis and version"
        else
            fail "the $language man page does not render cleanly: $warnings"
        fi
    done
}

check_docs() {
    local prefix=$1 doc top
    doc="$prefix/share/doc/tessaline"
    top=$(gzip -dc "$doc/changelog.gz" 2>/dev/null | head -n1)
    if [ "$top" = "tessaline (${version}) unstable; urgency=medium" ]; then
        pass "the changelog's newest entry is $version"
    else
        fail "the changelog's first line is '$top'"
    fi
    if grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
        "$doc/copyright"; then
        pass "the copyright file is in Debian's machine-readable format"
    else
        fail "the copyright file is not machine-readable"
    fi
}

check_install() {
    local prefix="$work/prefix"
    if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
        cat "$work/install.log" >&2
        fail "cmake --install failed"
        return
    fi
    check_file_list "$prefix" "the prefix"
    check_icons "$prefix"
    check_desktop_file "$prefix"
    check_mime_type "$prefix"
    check_metainfo "$prefix"
    check_man_page "$prefix"
    check_translated_man_pages "$prefix"
    check_docs "$prefix"
}

# The package names in a Depends field, without versions or alternatives' operators.
depends_names() {
    local list=${1//|/,}
    printf '%s\n' "${list//,/$'\n'}" | sed 's/([^)]*)//; s/^ *//; s/ *$//; s/:.*//' | grep -v '^$'
}

# The package that owns a library file. On a merged /usr, dpkg may know it by its /lib path.
package_of() {
    local real candidate
    real=$(readlink -f "$1")
    for candidate in "$1" "$real" "${real#/usr}"; do
        if dpkg -S "$candidate" >/dev/null 2>&1; then
            dpkg -S "$candidate" | head -n1 | cut -d: -f1
            return
        fi
    done
}

check_deb() {
    local out="$work/out" root="$work/root" debs deb name field depends arch lib path owner output
    if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$work/cpack.log" 2>&1; then
        cat "$work/cpack.log" >&2
        fail "cpack failed"
        return
    fi
    mapfile -t debs < <(find "$out" -maxdepth 1 -name '*.deb')
    if [ ${#debs[@]} -ne 1 ]; then
        fail "cpack made ${#debs[@]} .deb files, not one"
        return
    fi
    deb=${debs[0]}
    arch=$(dpkg --print-architecture)
    name=$(basename "$deb")
    if [ "$name" = "tessaline_${version}_${arch}.deb" ]; then
        pass "the package file is $name"
    else
        fail "the package file is $name, not tessaline_${version}_${arch}.deb"
    fi

    dpkg-deb -I "$deb" >"$work/info" || fail "dpkg-deb -I cannot read the package"
    for field in "Package: tessaline" "Version: $version" "Architecture: $arch" "Section: graphics"; do
        if grep -qx " $field" "$work/info"; then
            pass "the control file says $field"
        else
            fail "the control file does not say $field"
        fi
    done
    for field in Maintainer Description; do
        if grep -Eq "^ $field: .+" "$work/info"; then
            pass "the control file has a $field"
        else
            fail "the control file has no $field"
        fi
    done
    depends=$(sed -n 's/^ Depends: //p' "$work/info")
    for name in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 fonts-liberation libcups2; do
        if depends_names "$depends" | grep -qx "$name"; then
            pass "the package depends on $name"
        else
            fail "the package does not depend on $name (Depends: $depends)"
        fi
    done
    local twice
    twice=$(depends_names "$depends" | LC_ALL=C sort | uniq -d | tr '\n' ' ')
    if [ -z "$twice" ]; then
        pass "Depends names each package once"
    else
        fail "Depends names $twice more than once (Depends: $depends)"
    fi
    # A user with names in Chinese, Japanese or Korean gets a font that draws them.
    if sed -n 's/^ Recommends: //p' "$work/info" | grep -Eq '(^|[ ,|])fonts-wqy-microhei([ ,|]|$)'; then
        pass "the package recommends a CJK font"
    else
        fail "the package recommends no CJK font"
    fi

    if ! dpkg -x "$deb" "$root"; then
        fail "dpkg -x cannot unpack the package"
        return
    fi
    if [ "$(cd "$root" && find . -mindepth 1 -maxdepth 1 -printf '%P\n')" = usr ]; then
        pass "the package puts everything under /usr"
    else
        fail "the package puts files outside /usr: $(ls "$root")"
    fi
    check_file_list "$root/usr" "/usr"
    check_icons "$root/usr"
    check_desktop_file "$root/usr"
    check_man_page "$root/usr"
    check_translated_man_pages "$root/usr"
    check_docs "$root/usr"

    # Every library the program links must come from a package it depends on, or the program
    # would not start on a machine that lacks it.
    if readelf -d "$root/usr/bin/tessaline" | grep -Eq 'RPATH|RUNPATH'; then
        fail "the packaged program carries a run-time search path"
    else
        pass "the packaged program carries no run-time search path"
    fi
    while read -r lib; do
        path=$(ldd "$root/usr/bin/tessaline" | awk -v lib="$lib" '$1 == lib { print $3 }')
        owner=$(package_of "$path")
        if [ -n "$owner" ] && depends_names "$depends" | grep -qx "$owner"; then
            pass "$lib comes from $owner, a dependency"
        else
            fail "$lib (from '${owner:-no package}') is not covered by Depends: $depends"
        fi
    done < <(objdump -p "$root/usr/bin/tessaline" | awk '$1 == "NEEDED" { print $2 }')

    # apt resolves the declared dependencies the way it would when installing the file.
    if output=$(apt-get install --simulate --no-install-recommends "$deb" 2>&1) \
        && grep -q '^Inst tessaline ' <<<"$output"; then
        pass "apt can install the package with its dependencies"
    else
        fail "apt cannot install the package: $output"
    fi

    # Debian's own judges: lintian with no error and no warning, and the hardening flags
    # (PIE, stack protector, _FORTIFY_SOURCE, full RELRO and immediate binding).
    local tags status
    tags=$(lintian --fail-on error,warning --no-tag-display-limit --display-info "$deb" \
        2>"$work/lintian.err")
    status=$?
    [ -z "$tags" ] || printf '%s\n' "$tags"
    case $status in
    0) pass "lintian reports no error and no warning" ;;
    1) fail "lintian reports errors or warnings: $(grep -E '^[EW]: ' <<<"$tags" | tr '\n' ' ')" ;;
    *) fail "lintian could not check the package: $(cat "$work/lintian.err")" ;;
    esac
    # Control-flow protection is left out: Debian 12's C start-up files lack the IBT and SHSTK
    # marks, so the linker drops them from every program built there.
    if output=$(hardening-check --nocfprotection "$root/usr/bin/tessaline" 2>&1); then
        pass "hardening-check passes on the packaged program"
    else
        fail "hardening-check: $output"
    fi
}

case "$mode" in
install) check_install ;;
deb) check_deb ;;
*)
    echo "usage: $0 install|deb BUILD_DIR APP_ID VERSION SOURCE_DIR" >&2
    exit 2
    ;;
esac

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
