"""The one failure the tool reports: a header it cannot understand."""


class HeaderError(Exception):
    def __init__(self, line: int, message: str):
        super().__init__(message)
        self.line = line
        self.message = message

    def format(self, path: str) -> str:
        return f"{path}:{self.line}: error: {self.message}"
