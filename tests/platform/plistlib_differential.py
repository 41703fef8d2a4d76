#!/usr/bin/env python3
"""Differential test of our property-list codec against Python's plistlib.

  plistlib_differential.py write FOLDER   plistlib writes the corpus there:
      N.bin (binary) and N.xml (XML, where plistlib can write it as XML)
  (our codec then reads each file F and writes F.dump, what it read, and
   F.ours.xml and F.ours.bin, the value written back in both forms)
  plistlib_differential.py check FOLDER   compares; exit status 1 on a difference

Checked for every value: what we read from plistlib's files is exactly what
plistlib wrote (dates to the bit of their double); what plistlib reads from our
binary and our XML is what it wrote; our XML is plistlib's byte for byte where
both write the same form. The forms that differ, on purpose:
  - reals: we write "%.17g" ("0.10000000000000001", "2", "+infinity") as
    Mac OS X does; plistlib writes repr() ("0.1", "2.0", "inf").
  - dates: we write a fraction of a second after the seconds
    ("2012-05-06T13:45:09.7Z"); plistlib drops it when writing and cannot
    read it, so this script reads our dates itself, exactly.
  - keyed-archiver identifiers: plistlib writes none in XML; we write the
    CF$UID dictionary, which plistlib reads as a dictionary.
  - text with control characters (NUL included): plistlib refuses it in XML;
    we write it as it is, as Mac OS X does, and plistlib cannot read it back.
  - data nested 8 levels or more: Mac OS X indents its lines by 8 tabs at
    most and shortens them to 12 characters at least; plistlib goes on
    indenting and stops at 16.
"""
import datetime
import decimal
import os
import plistlib
import random
import re
import struct
import sys

sys.setrecursionlimit(20000)
EPOCH = datetime.datetime(2001, 1, 1)
CONTROL = re.compile(r"[\x00-\x08\x0b\x0c\x0e-\x1f]")


class ExactDate(float):
    """A date read from our XML: the double of seconds since 2001."""


def seconds(date):
    return (date - EPOCH).total_seconds()


# ---------------------------------------------------------------- the corpus

def corpus():
    rng = random.Random(20261216)
    ints = [0, 1, -1, 14, 15, 255, 256, 65535, 65536, 2**31, 2**32 - 1, 2**32, 2**63 - 1, -2**63,
            2**63, 2**64 - 1, -2**31, -123456789012345]
    ints += [rng.randrange(-2**63, 2**64) for _ in range(20)]
    reals = [0.0, -0.0, 0.1, 2.0, -1.5, 1e300, -1e-300, 5e-324, 1.7976931348623157e308,
             float("inf"), float("-inf"), float("nan")]
    reals += [rng.uniform(-1e6, 1e6) for _ in range(10)] + [rng.random() * 10 ** rng.randrange(-30, 30)
                                                             for _ in range(10)]
    texts = ["", "a", "plain text", "<&>\"'", "tab\there\nnewline", "caf\u00e9", "\u65e5\u672c\u8a9e",
             "\U0001F600 non-BMP \U00010348", "nul\x00inside", "\x00", "control\x01\x1f", "x" * 1000,
             "\U0010FFFF", "\ufeff byte order mark", " leading and trailing "]
    datas = [b"", b"\x00", bytes(range(256)), os.urandom(0) + bytes(rng.randrange(256) for _ in range(100)),
             bytes(rng.randrange(256) for _ in range(1000))]
    dates = [datetime.datetime(1, 1, 1), datetime.datetime(9999, 12, 31, 23, 59, 59, 999999),
             datetime.datetime(2001, 1, 1), datetime.datetime(2000, 12, 31, 23, 59, 59, 999000),
             datetime.datetime(1904, 1, 1), datetime.datetime(4001, 1, 1), datetime.datetime(1932, 12, 13),
             datetime.datetime(2069, 1, 20), datetime.datetime(2012, 5, 6, 13, 45, 9, 700000)]
    for _ in range(40):
        dates.append(datetime.datetime(rng.randrange(1, 10000), rng.randrange(1, 13), rng.randrange(1, 29),
                                       rng.randrange(24), rng.randrange(60), rng.randrange(60),
                                       rng.choice([0, rng.randrange(1000000)])))
    uids = [plistlib.UID(n) for n in (0, 1, 255, 256, 2**32, 2**64 - 1)]
    scalars = ints + reals + texts + datas + dates + uids + [True, False]

    values = list(scalars)

    def random_value(depth):
        if depth > 3 or rng.random() < 0.4:
            return rng.choice(scalars)
        if rng.random() < 0.5:
            return [random_value(depth + 1) for _ in range(rng.randrange(6))]
        return {rng.choice(texts) + str(i): random_value(depth + 1) for i in range(rng.randrange(6))}

    values += [random_value(0) for _ in range(120)]
    values += [[], {}, [[]], {"": {}}, {"\x00": 1}]
    values.append({"k%d" % i: i for i in range(2000)})
    values.append({"z": 1, "a": 2, "m": 3})  # order kept, not sorted
    deep = []
    for _ in range(511):  # 512 levels
        deep = [deep]
    values.append(deep)
    deep = {"leaf": b"data at the bottom"}
    for i in range(511):
        deep = {"level%d" % i: deep}
    values.append(deep)
    return values


def write(folder):
    for number, value in enumerate(corpus()):
        base = os.path.join(folder, "%04d" % number)
        with open(base + ".bin", "wb") as f:
            f.write(plistlib.dumps(value, fmt=plistlib.FMT_BINARY, sort_keys=False))
        try:
            xml = plistlib.dumps(value, fmt=plistlib.FMT_XML, sort_keys=False)
        except (TypeError, ValueError):
            continue  # a form plistlib has no XML for
        with open(base + ".xml", "wb") as f:
            f.write(xml)


# ---------------------------------------------------------------- comparing

def bits(number):
    return struct.pack(">d", number).hex()


def dump(value, out, whole_seconds=False):
    """The canonical text of a value, the same as our side writes."""
    if isinstance(value, bool):
        out.append("true" if value else "false")
    elif isinstance(value, int):
        out.append("int %d" % value)
    elif isinstance(value, ExactDate):
        out.append("date " + bits(float(value)))
    elif isinstance(value, float):
        out.append("real " + bits(value))
    elif isinstance(value, str):
        out.append("string " + value.encode("utf-8", "surrogatepass").hex())
    elif isinstance(value, bytes):
        out.append("data " + value.hex())
    elif isinstance(value, datetime.datetime):
        out.append("date " + bits(seconds(value.replace(microsecond=0) if whole_seconds else value)))
    elif isinstance(value, plistlib.UID):
        out.append("uid %d" % value.data)
    elif isinstance(value, list):
        out.append("array %d" % len(value))
        for item in value:
            dump(item, out, whole_seconds)
    elif isinstance(value, dict):
        out.append("dict %d" % len(value))
        for key, item in value.items():
            out.append("key " + key.encode("utf-8", "surrogatepass").hex())
            dump(item, out, whole_seconds)
    else:
        raise TypeError(type(value))
    return out


def uids_as_dictionaries(value):
    if isinstance(value, plistlib.UID):
        return {"CF$UID": value.data}
    if isinstance(value, list):
        return [uids_as_dictionaries(item) for item in value]
    if isinstance(value, dict):
        return {key: uids_as_dictionaries(item) for key, item in value.items()}
    return value


DATE = re.compile(r"(-?\d{4,})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d)(?:\.(\d+))?Z$")


def exact_date(text, *unused):
    """Our date text as its exact double: the decimal number rounded once."""
    year, month, day, hour, minute, second, fraction = list(map(int, DATE.match(text).groups()[:6])) + [
        DATE.match(text).group(7)]
    # Years datetime cannot hold are moved by whole 400-year cycles of 146097 days.
    cycles = (year - 2000) // 400
    days = datetime.date(year - 400 * cycles, month, day).toordinal() + 146097 * cycles
    whole = (days - EPOCH.toordinal()) * 86400 + hour * 3600 + minute * 60 + second
    return ExactDate(float(decimal.Decimal(int(whole)) + decimal.Decimal("0." + (fraction or "0"))))


def contains(value, test):
    if isinstance(value, list):
        return any(contains(item, test) for item in value)
    if isinstance(value, dict):
        return any(test(key) or contains(item, test) for key, item in value.items())
    return test(value)


def data_depth(value, level=0):
    if isinstance(value, bytes):
        return level
    if isinstance(value, list):
        return max([data_depth(item, level + 1) for item in value] or [-1])
    if isinstance(value, dict):
        return max([data_depth(item, level + 1) for item in value.values()] or [-1])
    return -1


def same_form(value):
    """True when plistlib writes the value in XML as Mac OS X and we do."""
    return not contains(value, lambda v: isinstance(v, float) and not isinstance(v, bool)
                        or isinstance(v, datetime.datetime) and v.microsecond
                        or isinstance(v, plistlib.UID)
                        or isinstance(v, str) and CONTROL.search(v)) and data_depth(value) < 8


def read(path):
    with open(path, "rb") as f:
        return f.read()


class _Epoch:
    def __add__(self, date):
        return date


class _ExactDates:
    """Stands for the datetime module in plistlib's binary reader, which
    would round dates to the microsecond (and fail on its own 9999-12-31)."""
    datetime = staticmethod(lambda *unused: _Epoch())
    timedelta = staticmethod(lambda seconds: ExactDate(seconds))


def check(folder):
    # plistlib reads every date exactly, as the double of seconds since 2001.
    plistlib._date_from_string = exact_date
    plistlib.datetime = _ExactDates
    values = corpus()
    failures = []
    byte_equal = 0
    for number, value in enumerate(values):
        base = os.path.join(folder, "%04d" % number)

        def fail(what):
            failures.append("value %d (%s): %s" % (number, repr(value)[:80], what))

        expected = dump(value, [])
        # What we read of plistlib's binary, and what plistlib reads of ours.
        if read(base + ".bin.dump").decode().split("\n")[:-1] != expected:
            fail("our reading of plistlib's binary differs")
        ours = plistlib.loads(read(base + ".bin.ours.bin"))
        if dump(ours, []) != expected:
            fail("plistlib's reading of our binary differs")
        if not contains(value, lambda v: isinstance(v, str) and CONTROL.search(v)):
            ours = plistlib.loads(read(base + ".bin.ours.xml"))
            if dump(ours, []) != dump(uids_as_dictionaries(value), []):
                fail("plistlib's reading of our XML differs")
        if not os.path.exists(base + ".xml"):
            continue
        if read(base + ".xml.dump").decode().split("\n")[:-1] != dump(value, [], whole_seconds=True):
            fail("our reading of plistlib's XML differs")
        if same_form(value):
            byte_equal += 1
            if read(base + ".xml.ours.xml") != read(base + ".xml"):
                fail("our XML is not plistlib's byte for byte")
    for failure in failures[:40]:
        print(failure)
    print("%d values, %d of them written byte for byte as plistlib does, %d failures"
          % (len(values), byte_equal, len(failures)))
    return 1 if failures or byte_equal < 100 else 0


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("write", "check"):
        sys.exit(__doc__)
    if sys.argv[1] == "write":
        write(sys.argv[2])
    else:
        sys.exit(check(sys.argv[2]))
