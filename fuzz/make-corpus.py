#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/ (run from anywhere)."""
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
DATA = HERE.parent / "data"
SEP = b"\n%%\n"


def gbk(text):
    return text.encode("gbk")


def utf8(text):
    return text.encode("utf-8")


def crlf(*lines):
    return b"".join(line + b"\r\n" for line in lines)


def seed(header, *parts):
    return header + SEP.join(parts)


def read(relative):
    return (DATA / relative).read_bytes()


def config_seeds():
    settings = read("settings/default.ini")
    return {
        "shipped-settings": seed(b"0", settings, b"FILECUT", b"way", b"flag"),
        "shipped-options": seed(b"0", read("styles/book/optionset.ini"), b"set1", b"checked",
                                b"2"),
        "utf8": seed(b"1", utf8("[GLOBE]\nname=书\n[set1]\nshow=红\n"), b"set1", b"show",
                     utf8("绿")),
        "odd-lines": seed(b"0", b"a=b=c\r\n=v\r\nk=\r\n[S] x\r\n[S]\r\n k = v \r\n;c\r\n;k=v\r\n"
                          b"#x=y\r\n[a=b]\r\nlone\rcr=1\r\n\r\n", b"S", b" k ", b"w"),
        "huge-counts": seed(b"0", crlf(b"[GLOBE]", b"optionscount=2147483647", b"[set1]",
                                       b"show=a", b"[SETOPT]", b"besetfilecount=99999999999",
                                       b"[INDEXSET]", b"checked=2", b"indexid=2147483647",
                                       b"[OTHERSET]", b"titlelines=-5"),
                            b"GLOBE", b"optionscount", b"-1"),
        "setup": seed(b"0", read("setup.ini"), b"GLOBE", b"defaultset", b"x.ini"),
    }


def page_seeds():
    text = gbk("第一章 开始\r\n甲<乙 & 丙>\r\n\r\n最后一行")
    return {
        "book": seed(b"0\x60", read("styles/book/page.htm"), text, gbk("第一章"), b"a#1.html"),
        "xml": seed(b"0\x20", read("styles/xmldoc/page.xml"), b"<x>\n", b"T&\"", b"b?.xml"),
        "canonical-default": seed(bytes([0x30, 0x01 | 0x20]), b"", text, b"t", b"p.html"),
        "canonical-symbols": seed(bytes([0x30, 0x01 | 0x04]), b"", text + gbk("≮￡"), b"", b""),
        "canonical-both": seed(bytes([0x31, 0x01 | 0x02 | 0x04 | 0x08]), b"",
                               utf8("a<b\n&LT; x\r\n≯"), b"", b""),
        "canonical-sep": seed(bytes([0x30, 0x01 | 0x18]), b"", b"\xa1<\xa1 \xa1&\n\x81", b"", b""),
        "unclosed-tags": seed(b"0\x40",
                              b'x<MERLAX type="sys" id="title">\n</MERLAX><MERLAX type="sys" '
                              b'id="preurl">y\n<MERLAX type="sys" id="text" gird="everyline">'
                              b'\n<MERLAX type="sys" id="text"></MERLAX>',
                              b"l1\nl2\n", b"t", b"n"),
    }


def options_seeds():
    book = seed(b"0", read("styles/book/page.src.htm"), read("styles/book/optionset.ini"),
                read("styles/book/options.ini"), b"", b"01\n12\n52FF0000\n253\n62\n73Arial")
    index = seed(b"0", read("styles/book/index.src.htm"), read("styles/book/optionset.ini"),
                 read("styles/book/options.ini"), b"", b"")
    kinds = []
    for kind in ["radio", "checkbox", "edit", "textarea", "file", "color", "select", "font"]:
        kinds.append(b'<MERLAX type="set" id="%s" setid="1" condition="notnull" '
                     b'checkedid="1" action="showdisplay">' % kind.encode())
        kinds.append(b"inside")
        kinds.append(b'</MERLAX type="set">')
    every = seed(b"0", b"\n".join(kinds),
                 crlf(b"[GLOBE]", b"optionscount=1", b"[set1]", b"type=select", b"select=1",
                      b"show=a`b", b"edit=e", b"text=x`y", b"face=F", b"size=120",
                      b"color=#00FF00", b"underline=TRUE", b"italic=TRUE", b"checked=1"),
                 crlf(b"[set1]", b"title1=one", b"show1=S"), b"[SETOPT]\r\nbesetfilecount=5",
                 b"61\n31path\n41a")
    unclosed = seed(b"1", b'<MERLAX type="set" id="font" setid="1" condition="notnull" '
                    b'action="showhtmltag">\nno end line', b"", b"", b"", b"")
    return {"book": book, "book-index": index, "every-kind": every, "unclosed": unclosed}


def index_seeds():
    records = b"1|a.html|A\n2sub/|sub/|Folder\n1sub/|b%.html|B<\n3\n1|c#.html|C\n"
    return {
        "tree": seed(b"0\x00", read("indexstyles/tree/index.htm"), records),
        "list": seed(b"0\x01", read("indexstyles/list/index.htm"), records),
        "book": seed(b"0\x00", read("styles/book/index.htm"), b"1|a.html|A\n"),
        "unmatched": seed(b"1\x02", read("indexstyles/tree/index.htm"),
                          b"3\n2a/|a/|A\n2b/|b/|B\n1|p|P\n3\n3\n3\n1|q|Q\n2c/|c/|C\n"),
        "xml-suffix": seed(b"0\x00",
                           b'<MERLAX type="config" id="checksuffix" suffixtype="xml"></MERLAX>\n'
                           b'<MERLAX type="config" id="useabslink"></MERLAX>\n'
                           b'<MERLAX type="sys" id="indexloop">\n~_~ ~@~\n'
                           b'<MERLAX type="sys" id="indexurl"></MERLAX>\n', records),
    }


def split_seeds():
    chapters = read("samples/mountain.txt")[:3000]
    lines = b"".join(b"line %03d with some words\r\n" % n for n in range(120))
    return {
        "size": seed(b"0\x00\x01\x00", b"", b"", b"", lines),
        "size-when": seed(b"0\x01\x05\x00", b"", b"", b"", lines + b"tail without end"),
        "size-lines": seed(b"0\x00\x00\x00", b"", b"", b"", b"a\nb\r\n\r\nc\rd"),
        "marker": seed(b"0\x02\x00\x00", b"###", b"", b"", b"abc###def###\n###x\ny"),
        "marker-empty": seed(b"1\x02\x00\x00", b"", b"", b"", b"a\nb\n"),
        "chapters": seed(b"0\x04\x00\x06", gbk("第"), gbk("第"), gbk("章"), chapters),
        "chapters-long": seed(b"0\x0c\x00\x06", b"", gbk("第"), gbk("章"),
                              gbk("前言") + b"x" * 200 + gbk("第二章 归来") + b"y" * 100),
        "chapters-utf8": seed(b"1\x04\x00\xfe", b"", utf8("第"), utf8("章"),
                              utf8("章第\n第一章\n好第 章\n")),
        "unknown-way": seed(b"0\x06\x00\x00", b"", b"", b"", b"text\n"),
    }


def names_seeds():
    return {
        "chinese": seed(b"0\x02", gbk("你好，世界 Note: x\r\n第二行\r\n"), gbk("名字.txt"),
                        utf8("名字.txt"), b"dir/sub.d/name.ext"),
        "utf8": seed(b"1\x03", utf8("第一回 甲乙。\n二\n"), utf8("名.txt"), b"\xff\xfe.txt",
                     b"a.b/c"),
        "trail-bytes": seed(b"0\x07", b"\x81\x40\x81\x5c\x81\x7c end|x\n", b"\x81\x5c.txt",
                            utf8("😀.txt"), b"/"),
        "long-line": seed(b"0\x09", b"x" * 300 + gbk("，"), b"", b"", b""),
        "empty": seed(b"1\x00", b"", b"", b"", b""),
    }


def main():
    targets = {
        "fuzz_config": config_seeds(),
        "fuzz_page": page_seeds(),
        "fuzz_options": options_seeds(),
        "fuzz_index": index_seeds(),
        "fuzz_split": split_seeds(),
        "fuzz_names": names_seeds(),
    }
    for target, seeds in targets.items():
        folder = HERE / "corpus" / target
        folder.mkdir(parents=True, exist_ok=True)
        for name, data in seeds.items():
            (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
