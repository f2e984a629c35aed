"""The asset text form in which tables and layouts ship; the inverse of DataCoder's reader."""

FIRST, LAST = ord("!"), ord("~")
PASSES_BY_DIVISOR = ((6, 1), (5, 2), (4, 3), (3, 4), (2, 5), (1, 6))
PERIOD = 60


def passes_at(position):
    return next(passes for divisor, passes in PASSES_BY_DIVISOR if position % divisor == 0)


def scramble(data, substitution):
    """`substitution` holds the encoded values of '!' to '~'. Line feeds do not count as positions."""
    once = bytes.maketrans(bytes(range(FIRST, LAST + 1)), bytes(substitution))
    repeated = [bytes(range(256))]
    for _ in PASSES_BY_DIVISOR:
        repeated.append(repeated[-1].translate(once))
    tables = [repeated[passes_at(position)] for position in range(PERIOD)]

    lines = []
    start = 0
    for line in data.split(b"\n"):
        lines.append(bytes(tables[position % PERIOD][byte] for position, byte in enumerate(line, start)))
        start += len(line)
    return b"\n".join(lines)
