#!/usr/bin/env python3
"""Regenerates what the engine makes of the style package, back into tools/data-src/.

Usage: make-style-samples.py [--previews] [--shots DIR]

1. tools/encode-data.sh makes data/ from tools/data-src/.
2. merlax-batch (built into build/bin/) runs every style and index style on a copy of the
   package with the texts of tools/preview-texts/. Its option step rewrites the rendered
   templates (page.htm, index.htm, ...) from their sources with the default option sets, and
   the pages it writes become the style's sample pages (FILE previewinie). Both are copied back
   into tools/data-src/ as UTF-8. A tree index style also gets "folders.htm": its rendered
   template expanded for a plan with folders, as the wizard makes one (the batch run has none).
3. With --previews, headless Chromium renders each sample page and the picture, scaled down,
   becomes the style's preview.png (FILE previewfile). An XML page is rendered from what its
   XSLT stylesheet makes of it (xsltproc), which is what a browser shows.
   With --shots DIR, full-size screenshots of a page and an index of every style, on a desktop
   and on a phone, are kept in DIR for looking at (never in the repository).
4. tools/encode-data.sh runs again.

Needs python3, iconv, a build of merlax-batch, and for pictures chromium, xsltproc and
fonts-noto-cjk.
"""

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "tools", "data-src")
DATA = os.path.join(ROOT, "data")
TEXTS = os.path.join(ROOT, "tools", "preview-texts")
BATCH = os.path.join(ROOT, "build", "bin", "merlax-batch")
PACKAGE = ["setup.ini", "styles", "indexstyles", "settings", "samples"]

PREVIEW_SIZE = (320, 188)  # fills the preview box of the style and index pages
PREVIEW_SCALE = 3          # rendered at 960 x 564 CSS pixels


def run(args, **kwargs):
    subprocess.run(args, check=True, **kwargs)


def ini_values(path):
    """Key to value of a UTF-8 configuration file in data-src, first occurrence wins."""
    values = {}
    section = ""
    with open(path, encoding="utf-8") as ini:
        for line in ini:
            line = line.rstrip("\r\n")
            if line.startswith("[") and line.endswith("]"):
                section = line[1:-1]
            elif "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                values.setdefault((section, key), value)
                values.setdefault(("*", key), value)
    return values


def styles():
    """(kind, type, position, setup file) of every page style and index style."""
    index = ini_values(os.path.join(SRC, "styles", "styles.ini"))
    found = []
    for kind, count in (("HTML", "htmlcount"), ("XML", "xmlcount")):
        for n in range(int(index[("GLOBE", count)])):
            found.append(("page", kind, n, index[(kind, "file%d" % n)]))
    listing = ini_values(os.path.join(SRC, "indexstyles", "indexstyles.ini"))
    for n in range(1, int(listing[("*", "count")]) + 1):
        found.append(("index", "HTML", n - 1, listing[("*", "file%d" % n)]))
    return found


def settings_file(home, path, kind, type_, position):
    """The shipped main settings with the style and index choice of one run."""
    with open(os.path.join(home, "settings", "default.ini"), "rb") as f:
        data = f.read()
    style_type, style_id = (type_, position) if kind == "page" else ("HTML", 0)
    checked, index_id = (1, 0) if kind == "page" else (2, position)
    for key, value in (("type", style_type), ("id", style_id), ("checked", checked),
                       ("indexid", index_id)):
        data = re.sub(rb"(?m)^%s=[^\r\n]*" % key.encode(), b"%s=%s" % (key.encode(),
                                                                       str(value).encode()), data)
    with open(path, "wb") as f:
        f.write(data)


def to_utf8(source, target):
    """A GBK, CRLF file of the engine as a UTF-8, LF source file; pictures unchanged."""
    os.makedirs(os.path.dirname(target), exist_ok=True)
    if source.endswith(".png"):
        shutil.copyfile(source, target)
        return
    with open(source, "rb") as f:
        text = f.read().decode("gbk")
    with open(target, "w", encoding="utf-8", newline="\n") as f:
        f.write(text.replace("\r\n", "\n"))


def make_samples(work):
    texts = os.path.join(work, "texts")
    os.makedirs(texts)
    for name in sorted(os.listdir(TEXTS)):
        with open(os.path.join(TEXTS, name), encoding="utf-8") as f:
            text = f.read()
        with open(os.path.join(texts, name), "wb") as f:
            f.write(text.replace("\n", "\r\n").encode("gbk"))

    made = []
    for kind, type_, position, setup in styles():
        home = os.path.join(work, "home-%s-%s-%d" % (kind, type_, position))
        os.makedirs(home)
        for entry in PACKAGE:
            source = os.path.join(DATA, entry)
            if os.path.isdir(source):
                shutil.copytree(source, os.path.join(home, entry))
            else:
                shutil.copyfile(source, os.path.join(home, entry))
        os.makedirs(os.path.join(home, "tmp"))
        style_dir = os.path.dirname(setup)
        output = os.path.join(work, "out", style_dir)
        settings = os.path.join(work, "run.vqs")
        settings_file(home, settings, kind, type_, position)
        run([BATCH, "--home", home, "--settings", settings, "--quiet", texts, output])

        values = ini_values(os.path.join(SRC, setup))
        tree_sample(os.path.join(home, values[("FILE", "indexmodfile")]), output)
        for k in range(1, int(values.get(("SETOPT", "besetfilecount"), "0")) + 1):
            rendered = values[("SETOPT", "outfile%d" % k)]
            to_utf8(os.path.join(home, rendered), os.path.join(SRC, rendered))
        sample_dir = os.path.join(SRC, style_dir, "sample")
        shutil.rmtree(sample_dir, ignore_errors=True)
        for folder, _, files in os.walk(output):
            for name in files:
                source = os.path.join(folder, name)
                to_utf8(source, os.path.join(sample_dir, os.path.relpath(source, output)))
        made.append((kind, type_, style_dir, output, values))
    return made


TAG = '<MERLAX type="sys" id="%s"></MERLAX>'
# Folder captions and the pages (of the preview texts) in each, for the folder sample.
FOLDERS = [("上卷", ["01", "02"]), ("下卷", ["03"])]


def tree_sample(template_path, output):
    """Expands a tree index template for FOLDERS into folders.htm of the output folder."""
    with open(template_path, "rb") as f:
        lines = f.read().decode("gbk").split("\r\n")
    if not any('id="settreemode"' in line for line in lines):
        return
    while lines and '<MERLAX type="config"' in lines[0]:
        lines.pop(0)
    body, parts, current, in_loop = [], {}, None, False
    for line in lines:
        if not in_loop:
            if 'type="sys"' in line and 'id="treeloop"' in line:
                in_loop = True
                body.append(None)
            else:
                body.append(line)
        elif '</MERLAX type="sys" id="treeloop">' in line:
            in_loop = False
        elif current and '</MERLAX type="sys" id="%s">' % current in line:
            current = None
        elif current:
            parts[current] += line + "\r\n"
        else:
            for part in ("whendirbegin", "whendirend", "whenfile"):
                if 'id="%s"' % part in line:
                    current = part
                    parts[part] = ""
    titles = {}
    for _, pages in FOLDERS:
        for page in pages:
            with open(os.path.join(TEXTS, page + ".txt"), encoding="utf-8") as f:
                titles[page] = f.readline().strip()
    loop = ""
    for position, (caption, pages) in enumerate(FOLDERS, 1):
        folder = {"dirpos": str(position), "dirurl": "", "dirtitle": caption}
        text = parts.get("whendirbegin", "")
        for key, value in folder.items():
            text = text.replace(TAG % key, value)
        loop += text
        for page in pages:
            loop += parts.get("whenfile", "").replace(TAG % "indexurl", page + ".html").replace(
                TAG % "indextitle", titles[page])
        text = parts.get("whendirend", "")
        for key, value in folder.items():
            text = text.replace(TAG % key, value)
        loop += text
    if body and body[-1] == "":
        body.pop()  # after the final line end
    result = "".join(loop if line is None else line + "\r\n" for line in body)
    with open(os.path.join(output, "folders.htm"), "wb") as f:
        f.write(result.encode("gbk"))


# --- pictures ----------------------------------------------------------------------------


def png_read(path):
    """Width, height and rows of RGB triples of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                sys.exit("unexpected PNG format in " + path)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            upleft = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - upleft
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upleft)
                pred = left if pa <= pb and pa <= pc else (up if pb <= pc else upleft)
                line[i] = (line[i] + pred) & 255
        rows.append(bytes(line) if channels == 3 else
                    bytes(b for i in range(0, stride, 4) for b in line[i:i + 3]))
        previous = line
    return width, height, rows


def png_write(path, width, height, rows):
    """An 8-bit RGB PNG; each row filtered with the filter that packs best."""
    out = bytearray()
    previous = bytes(width * 3)
    for row in rows:
        candidates = [bytes([0]) + row,
                      bytes([1]) + bytes((row[i] - (row[i - 3] if i >= 3 else 0)) & 255
                                         for i in range(len(row))),
                      bytes([2]) + bytes((row[i] - previous[i]) & 255 for i in range(len(row)))]
        out += min(candidates, key=lambda c: sum(b if b < 128 else 256 - b for b in c[1:]))
        previous = row
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" +
                chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(bytes(out), 9)) + chunk(b"IEND", b""))


def shrink(source, target, factor):
    """Scales a screenshot down by an integer factor, averaging each square of pixels."""
    width, height, rows = png_read(source)
    small_w, small_h = width // factor, height // factor
    small = []
    for y in range(small_h):
        sums = [0] * (small_w * 3)
        for row in rows[y * factor:(y + 1) * factor]:
            for x in range(small_w * factor):
                base = (x // factor) * 3
                sums[base] += row[x * 3]
                sums[base + 1] += row[x * 3 + 1]
                sums[base + 2] += row[x * 3 + 2]
        area = factor * factor
        small.append(bytes((s + area // 2) // area for s in sums))
    png_write(target, small_w, small_h, small)


def screenshot(url, target, width, height):
    profile = tempfile.mkdtemp()
    try:
        run(["chromium", "--headless", "--no-sandbox", "--disable-gpu",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--no-first-run", "--hide-scrollbars", "--user-data-dir=" + profile,
             "--screenshot=" + target, "--window-size=%d,%d" % (width, height), url],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    finally:
        shutil.rmtree(profile, ignore_errors=True)


def viewable(kind, type_, output, values, work):
    """Paths (page, index) that a browser shows for one style's sample output; XML pages
    through their XSLT stylesheet."""
    page = os.path.join(output, "01." + ("xml" if type_ == "XML" else "html"))
    index = os.path.join(output, "index.htm")
    if os.path.exists(os.path.join(output, "folders.htm")):
        index = os.path.join(output, "folders.htm")
    if type_ != "XML":
        return page, index
    shown = os.path.join(work, "xslt-out")
    shutil.rmtree(shown, ignore_errors=True)
    shutil.copytree(output, shown)
    results = []
    for source in (page, index + ".xml" if os.path.exists(index + ".xml") else index):
        if source.endswith(".htm"):
            results.append(os.path.join(shown, os.path.basename(source)))
            continue
        with open(source, "rb") as f:
            sheet = re.search(rb'xml-stylesheet type="text/xsl" href="([^"]+)"', f.read())
        result = os.path.join(shown, os.path.basename(source) + ".html")
        run(["xsltproc", "-o", result, os.path.join(output, sheet.group(1).decode()), source])
        results.append(result)
    return tuple(results)


def make_pictures(made, work, shots):
    for kind, type_, style_dir, output, values in made:
        page, index = viewable(kind, type_, output, values, work)
        shown = index if kind == "index" else page
        width, height = PREVIEW_SIZE
        big = os.path.join(work, "preview-big.png")
        screenshot("file://" + shown, big, width * PREVIEW_SCALE, height * PREVIEW_SCALE)
        shrink(big, os.path.join(SRC, values[("FILE", "previewfile")]), PREVIEW_SCALE)
        if shots:
            name = style_dir.replace("/", "-")
            for which, path in (("page", page), ("index", index)):
                screenshot("file://" + path, os.path.join(shots, "%s-%s-desktop.png" % (
                    name, which)), 1280, 900)
                screenshot("file://" + path, os.path.join(shots, "%s-%s-phone.png" % (
                    name, which)), 390, 844)
    # The overview page of all styles.
    if shots:
        screenshot("file://" + os.path.join(DATA, "styles", "allstyles.htm"),
                   os.path.join(shots, "allstyles.png"), 1280, 1400)


def main():
    args = sys.argv[1:]
    previews = "--previews" in args
    shots = args[args.index("--shots") + 1] if "--shots" in args else None
    if shots:
        os.makedirs(shots, exist_ok=True)
        previews = True
    run(["bash", os.path.join(ROOT, "tools", "encode-data.sh")])
    work = tempfile.mkdtemp(prefix="merlax-samples-")
    try:
        made = make_samples(work)
        run(["bash", os.path.join(ROOT, "tools", "encode-data.sh")])
        if previews:
            make_pictures(made, work, shots)
            run(["bash", os.path.join(ROOT, "tools", "encode-data.sh")])
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
