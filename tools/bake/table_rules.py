"""What the game takes for granted about its tables, and would not notice until a player did."""

from dataclasses import dataclass
from pathlib import Path

from bake.errors import SourceError

ROLE_IDS = range(1, 10)
BALL_IDS = range(101, 121)
CHEST_IDS = [*range(1, 19), *range(101, 107)]

# getMethod: the screens name these roles and balls by id, and none leads to a gift or a maze.
GOLD, SIGN_IN, HELMETS, GEMS = 0, 1, 3, 4
RATING, WAITING, HIDDEN = 4, 5, 6
ROLE_METHODS = {2: SIGN_IN, 4: SIGN_IN, 8: HELMETS, 9: GEMS}
BALL_METHODS = {110: SIGN_IN, 114: SIGN_IN, 120: HIDDEN}

ROUND, BOX, TRIANGLE, POLYGONS = 1, 2, 3, 4
BALL_CLASSES = {117: ROUND, 118: BOX, 119: POLYGONS, 120: ROUND}

NEUTRAL_SKILL = {"goldMulti": 1, "criticalBall": 0, "criticalRate": 0, "halfBrick": 0, "oriBall": 1}

CHESTS_AT_ONCE = [*range(1, 7), *range(11, 18)]
CHESTS_OF_THE_DEMON = range(11, 19)
CHESTS_REFUSED_WHEN_OWNED = (7, 8, 10, 18)

PROGRESS_STEP = 1
UNUSED_COUNTER, PROGRESS_COUNTER = 5, 8

TEXT_CELLS = {"skill": ("skillName", "skillDetails"), "ball": ("name", "details"), "daily_task": ("name",)}
PICTURE_CELLS = {"ball": ("res", "resCri", "resShadow", "resShow", "resLight"), "chest": ("res",), "daily_task": ("res",)}


@dataclass
class Table:
    path: Path
    rows: dict  # key -> cell name -> string

    def require(self, holds, reason):
        if not holds:
            raise SourceError(self.path, reason)

    def __iter__(self):
        return (Row(f"{self.path} [{key}]", cells) for key, cells in self.rows.items())


@dataclass
class Row:
    source: str
    cells: dict

    def require(self, holds, reason):
        if not holds:
            raise SourceError(self.source, reason)

    def text(self, name):
        self.require(name in self.cells, f'the cell "{name}" is missing')
        return self.cells[name]

    def number(self, name):
        self.require(self.text(name).removeprefix("-").isdecimal(), f'"{name}" is not a whole number')
        return int(self.cells[name])


def _require_ids(table, ids):
    table.require(sorted(row.number("id") for row in table) == list(ids), f"the ids must be {list(ids)}")


def _check_roles(roles, tables):
    _require_ids(roles, ROLE_IDS)
    skills = {row.number("id"): row for row in tables.get("skill", [])}
    for role in roles:
        role.require(role.number("roleSkill") in skills, "there is no such skill")
        method = ROLE_METHODS.get(role.number("id"), GOLD)
        role.require(role.number("getMethod") == method, f"getMethod must be {method}")
    for effect, neutral in NEUTRAL_SKILL.items():
        for skill in skills.values():
            skill.require(skill.number(effect) >= neutral, f"{effect} must be at least {neutral}")
        roles.require(any(skills[role.number("roleSkill")].number(effect) > neutral for role in roles),
                      f"no role's skill uses {effect}")


def is_convex(points):
    """Every point lies on the same side of every edge."""
    edges = zip(points, points[1:] + points[:1])
    sides = {(x1 - x0) * (y - y0) - (y1 - y0) * (x - x0) for (x0, y0), (x1, y1) in edges for x, y in points}
    return (min(sides) >= 0) != (max(sides) <= 0)


def _check_polygons(ball):
    try:
        points = [(float(x), float(y)) for x, y in (point.split(":") for point in ball.text("points").split(";"))]
    except ValueError as error:
        raise SourceError(ball.source, 'points are written "x:y;x:y;..."') from error
    count, height, skill = (ball.number(name) for name in ("pointsGroupCount", "ballHeight", "ballSkill"))
    ball.require(3 <= count <= 8 and len(points) % count == 0 and len(points) <= 12,
                 "a polygon has 3 to 8 points, and a ball at most 12")
    ball.require(all(is_convex(points[start:start + count]) for start in range(0, len(points), count)),
                 "a polygon is not convex")
    radius = {0: height // 2, 1: height // 3}.get(skill, skill)
    ball.require(all(y >= -radius for _, y in points), "a point lies lower than minus the radius, inside the floor")


def _check_balls(balls, _tables):
    _require_ids(balls, BALL_IDS)
    for ball in balls:
        ball_id, kind = ball.number("id"), ball.number("ballClass")
        methods = [BALL_METHODS[ball_id]] if ball_id in BALL_METHODS else [GOLD, RATING, WAITING]
        ball.require(ball.number("getMethod") in methods, f"getMethod must be one of {methods}")
        ball.require(ball.number("getMethod") != WAITING or ball.number("UnlockTime") > 0, "UnlockTime is needed")
        ball.require(ROUND <= kind <= POLYGONS and kind == BALL_CLASSES.get(ball_id, kind), "wrong ballClass")
        ball.require(all(20 <= ball.number(side) <= 30 for side in ("ballWidth", "ballHeight")),
                     "a ball is 20 to 30 pixels across")
        if kind == POLYGONS:
            _check_polygons(ball)
    # The critical animation is cached under this name, together with the ball's normal picture.
    balls.require(len({ball.text("resCri") for ball in balls}) == len(BALL_IDS), "each ball needs its own resCri")


def _check_chests(chests, _tables):
    _require_ids(chests, CHEST_IDS)
    for chest in chests:
        kind = chest.number("id")
        chest.require(chest.number("isAuto") == (kind in CHESTS_AT_ONCE), "isAuto is for 1 to 6 and 11 to 17")
        chest.require(chest.number("isAngel") == (kind not in CHESTS_OF_THE_DEMON), "isAngel is for all but 11 to 18")
        chest.require(chest.number("weight") >= 0, "the weight is negative")
        chest.require(kind not in CHESTS_REFUSED_WHEN_OWNED or chest.text("order") == "-",
                      "a reward that can be refused must not be forced")


def _task_counters(task):
    """The counters that a task's condition asks for, by their number."""
    amounts = task.text("condition").split("|")
    task.require(all(amount.isdecimal() for amount in amounts), "a condition is a list of amounts, one per counter")
    return {number: int(amount) for number, amount in enumerate(amounts, 1) if int(amount)}


def _check_daily_tasks(tasks, _tables):
    steps = []
    for task in sorted(tasks, key=lambda row: row.number("id")):
        counters = _task_counters(task)
        if task.number("type") == PROGRESS_STEP:
            task.require(counters.keys() == {PROGRESS_COUNTER}, f"a progress step tests counter {PROGRESS_COUNTER}")
            steps.append(counters[PROGRESS_COUNTER])
        else:
            task.require(len(counters) == 1 and not counters.keys() & {UNUSED_COUNTER, PROGRESS_COUNTER},
                         f"a listed task has one counter, never {UNUSED_COUNTER} or {PROGRESS_COUNTER}")
    tasks.require(len(steps) == 4 and steps == sorted(set(steps)), "there must be four progress steps, rising")


RULES = {"role": _check_roles, "ball": _check_balls, "chest": _check_chests, "daily_task": _check_daily_tasks}


def _check_names(oven, name, table):
    _check_own_pictures(table, PICTURE_CELLS.get(name, ()))
    for row in table:
        for cell in TEXT_CELLS.get(name, ()):
            if row.text(cell) != "-":
                oven.require_text(row.text(cell), row.source)
        for cell in PICTURE_CELLS.get(name, ()):
            if row.text(cell) != "-":
                oven.require_frame(row.text(cell) + ".png", row.source)


def _check_own_pictures(table, cells):
    """Two rows with one picture would look like the same thing to a player."""
    for cell in cells:
        owners = {}
        for row in table:
            picture = row.text(cell)
            row.require(picture == "-" or owners.setdefault(picture, row.source) == row.source,
                        f'{cell} "{picture}" is already the picture of {owners.get(picture)}')


def check(oven, tables):
    for name, table in tables.items():
        _check_names(oven, name, table)
        if name in RULES:
            RULES[name](table, tables)
