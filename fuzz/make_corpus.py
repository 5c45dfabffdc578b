#!/usr/bin/env python3
"""Writes a small seed corpus for each fuzz target into <folder>/<target>/: a few valid
inputs of each reader's format, made here so that no binary seed is kept in the tree."""
import shutil
import struct
import sys
from pathlib import Path


def be16(n):
    return struct.pack(">H", n)


def be32(n):
    return struct.pack(">I", n)


def le32(n):
    return struct.pack("<I", n)


def midi_file():
    def meta(kind, text):
        return b"\x00\xff" + bytes([kind, len(text)]) + text
    events = (meta(0x03, "곡 제목".encode()) + meta(0x02, b"(c) 2001") +
              b"\x00\xff\x51\x03\x07\xa1\x20" + b"\x00\x90\x3c\x40" + b"\x60\x80\x3c\x00" +
              b"\x00\xff\x2f\x00")
    return b"MThd" + be32(6) + be16(0) + be16(1) + be16(96) + b"MTrk" + be32(len(events)) + events


def riff_midi(smf):
    def chunk(name, body):
        return name + le32(len(body)) + body + (b"\x00" if len(body) % 2 else b"")
    info = b"INFO" + chunk(b"INAM", "제목\x00".encode("cp949")) + chunk(b"IART", b"Artist\x00")
    body = b"RMID" + chunk(b"data", smf) + chunk(b"LIST", info)
    return b"RIFF" + le32(len(body)) + body


def real_media(index_offset):
    rmf = b".RMF" + be32(18) + be16(0) + be32(0) + be32(2)
    prop = (b"PROP" + be32(50) + be16(0) + be32(64000) * 2 + be32(640) * 2 + be32(100) +
            be32(60000) + be32(0) + be32(index_offset) + be32(200) + be16(1) + be16(0))
    return rmf + prop + b"DATA" + be32(18) + be16(0) + be32(0) + be32(0)


def real_audio3():
    texts = b"".join(bytes([len(t)]) + t for t in (b"Title", "가수".encode("cp949"), b"(c)"))
    body = bytes(8) + be16(1200) + be32(4000) + texts + b"\x00"
    return b".ra\xfd" + be16(3) + be16(len(body)) + body


def mpeg_frames():
    header = b"\xff\xfb\x90\x64"  # MPEG-1 layer III, 128 kbit/s, 44.1 kHz, joint stereo
    side = bytes(32)
    lame = (b"LAME3.100" + bytes([0x24, 0x00]) + bytes(8) + bytes([0x80]) +
            bytes([0x02, 0x40, 0x3c]) + bytes(12))
    xing = b"Xing" + be32(0x0F) + be32(1000) + be32(417000) + bytes(range(100)) + be32(50)
    info = b"Info" + be32(0x0F) + be32(200) + be32(83600) + bytes(100) + be32(0)
    vbri = b"VBRI" + be16(1) + be16(0) + be16(50) + be32(300000) + be32(700) + bytes(8)
    pad = bytes(417)
    id3 = b"ID3\x03\x00\x00\x00\x00\x02\x01"
    return {
        "xing_lame": (header + side + xing + lame + pad)[:417],
        "info_lame": (header + side + info + lame + pad)[:417],
        "vbri": (header + side + vbri + pad)[:417],
        "plain": (header + pad)[:417] + header + pad[:413],
        "id3": id3 + bytes(257),
    }


SEEDS = {
    "drop_list_fuzz": {
        "m3u": b"\x00#EXTM3U\n#EXTINF:12,Artist - Title\na.mp3\n../b.ogg\n/abs//c.mid\n"
               b"file:///x/with%20space.mp3\nhttp://radio.example/stream\nsub\\d.wma\n",
        "m3u8": b"\x01\xef\xbb\xbf\xea\xb0\x80.mp3\r\nfile://localhost/y.flac\r\n",
        "pls": b"\x02[playlist]\nNumberOfEntries=2\nFile2=second.mp3\nTitle2=Second\n"
               b"file1=/abs/first.mp3\nLength1=-1\nVersion=2\n",
        "cp949": b"\x00\xb0\xa1.mp3\n",
    },
    "metafile_fuzz": {
        "ram": b"# list\r\nrtsp://host/a.rm\r\na.ra\r\nfile:///m/sub/b%20c.rm\r\n"
               b"http://host:8000/live\r\n",
        "bom": b"\xef\xbb\xbf/abs/x.ra\n",
    },
    "midi_file_fuzz": {"smf": midi_file(), "rmid": riff_midi(midi_file())},
    "real_media_header_fuzz": {"indexed": real_media(1000), "no_index": real_media(0)},
    "real_audio_header_fuzz": {"v3": real_audio3(), "v4": b".ra\xfd\x00\x04" + bytes(60)},
    "mpeg_audio_header_fuzz": mpeg_frames(),
    "stream_answer_fuzz": {
        "icy": "200\ncontent-type: Audio/MPEG; charset=x\nicy-name: 방송 \nicy-name: second\n"
               "icy-br: 128\n".encode("cp949"),
        "redirect": b"302\nlocation: http://user:pw@host:8000/a?b#c\ncontent-length: 0\n",
    },
    "start_arguments_fuzz": {
        "mixed": b"--version\x00-x\x00/m/a.mp3\x00file:///m/b%20c.wvl\x00http://h:8000/s\x00"
                 b"rel/../x.m3u\x00--\x00-dash.mp3",
        "help": b"a.mp3\x00-h",
    },
}


def main():
    folder = Path(sys.argv[1])
    repo = Path(__file__).resolve().parent
    for target, seeds in SEEDS.items():
        (folder / target).mkdir(parents=True, exist_ok=True)
        for name, data in seeds.items():
            (folder / target / name).write_bytes(data)
    albums = folder / "album_fuzz"
    albums.mkdir(parents=True, exist_ok=True)
    for seed in (repo / "corpus").iterdir():
        shutil.copy(seed, albums / seed.name)


if __name__ == "__main__":
    main()
