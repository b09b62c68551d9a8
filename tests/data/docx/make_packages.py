#!/usr/bin/env python3
# Makes the packages of this folder with Python's zipfile, run here: python3 make_packages.py
# - zip-*.docx: one field of a local header patched afterwards, as other programs leave them; `unzip -t`
#   finds zip-local-time and zip-local-version clean, zip-damaged-part has a part whose data are damaged.
# - ures-torzs.dot: a document whose body holds nothing but its section properties.
import os
import struct
import zipfile

CONTENT_TYPES = b'''<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
  <Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
  <Default Extension="xml" ContentType="application/xml"/>
  <Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>
</Types>
'''
RELS = b'''<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
  <Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>
</Relationships>
'''
DOCUMENT = '''<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
  <w:body>
    <w:p>
      <w:r>
        <w:t>Adásvételi szerződés</w:t>
      </w:r>
    </w:p>
    <w:sectPr/>
  </w:body>
</w:document>
'''.encode()
PART = b'word/document.xml'


EMPTY_BODY = b'''<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body><w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1417" w:right="1417" w:bottom="1417" w:left="1417" w:header="708" w:footer="708" w:gutter="0"/></w:sectPr></w:body></w:document>
'''


def write(name, document):
    with zipfile.ZipFile(name, 'w', zipfile.ZIP_DEFLATED) as z:
        for part, data in (('[Content_Types].xml', CONTENT_TYPES), ('_rels/.rels', RELS), (PART.decode(), document)):
            info = zipfile.ZipInfo(part, (2020, 1, 2, 3, 4, 6))
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, data)


def package():
    write('base.tmp', DOCUMENT)
    with open('base.tmp', 'rb') as f:
        data = bytearray(f.read())
    os.remove('base.tmp')
    return data


def local_header(data):
    at = 0
    while True:
        at = data.index(b'PK\x03\x04', at)
        name_length = struct.unpack_from('<H', data, at + 26)[0]
        if data[at + 30:at + 30 + name_length] == PART:
            return at
        at += 4


def patched(name, patch):
    data = package()
    patch(data, local_header(data))
    with open(name, 'wb') as f:
        f.write(data)


def other_time(data, at):  # the local header's modification time two seconds off the central one's
    struct.pack_into('<H', data, at + 10, struct.unpack_from('<H', data, at + 10)[0] + 1)


def higher_version(data, at):  # the local header asks for version 4.5 to extract, the central one for 2.0
    struct.pack_into('<H', data, at + 4, 45)


def damaged_data(data, at):  # bytes in the middle of the part's compressed data overwritten
    start = at + 30 + len(PART) + struct.unpack_from('<H', data, at + 28)[0]
    size = struct.unpack_from('<I', data, at + 18)[0]
    for i in range(start + size // 3, start + size // 3 + 8):
        data[i] ^= 0x55


patched('zip-local-time.docx', other_time)
patched('zip-local-version.docx', higher_version)
patched('zip-damaged-part.docx', damaged_data)
write('ures-torzs.dot', EMPTY_BODY)
