"""How the bake reports a bad source."""


class SourceError(Exception):
    """A source that cannot be baked: the file (or file:line) and the reason."""

    def __init__(self, source, reason):
        super().__init__(f"{source}: {reason}")
