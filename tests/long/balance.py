"""Prints what a player earns and how far they get, as the driver's bot plays from a fresh profile, and how the roles
that cost gold compare. It checks nothing; its figures are for setting prices and rewards."""

import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile
import tomllib

HERE = os.path.dirname(os.path.abspath(__file__))
TABLES = os.path.join(HERE, "..", "..", "assets", "tables")
START = 1750000000
GAMES_A_DAY = 5
# What a person adds to the game time of the volleys: looking and aiming, about two seconds a turn.
AIM_SECONDS = 2
# Free-gold videos a player watches in a day, and what one gives on average (150 a quarter of the time, 200 a tenth,
# 300 a twentieth, otherwise 100).
FREE_GOLD_VIDEOS = 3
FREE_GOLD_MEAN = (5 * 150 + 2 * 200 + 300 + 12 * 100) / 20
# The gold bag, which the first chest holds for certain.
FIRST_CHEST_GOLD = 500
ROLE_GAMES = 6
ROLE_SEEDS = (1, 2, 3)


def table(name):
    with open(os.path.join(TABLES, name + ".toml"), "rb") as file:
        rows = tomllib.load(file)
    defaults = rows.pop("defaults", {})
    return {int(key): {**defaults, **row} for key, row in rows.items()}


def play(program, folder, games, seed, setup=""):
    """The bot's games from a fresh profile: for each game its layers, gold, turns and seconds of game time, and the
    task counters at its end. Each run of the driver counts its frames from 0."""
    played, previous, turns, frames = [], None, 0, 0
    chunk = setup + "play 1\nstate all\n" * 100
    while len(played) < games:
        run = subprocess.run([program, "--data-dir", folder, "--no-draw", "--seed", str(seed), "--now",
                              str(START + 60 * len(played)), "-"], input=chunk, capture_output=True, text=True,
                             timeout=1800)
        if run.returncode != 0:
            sys.exit(f"the driver failed: {run.stderr.strip()[-800:]}")
        chunk = "play 1\nstate all\n" * 100
        frame = 0
        for line in run.stdout.splitlines():
            if not line.startswith("{"):
                continue
            state = json.loads(line)
            turns += 1
            frames += state["frame"] - frame
            frame = state["frame"]
            if previous and state["layer"] < previous["layer"]:
                played.append({"layers": previous["layer"], "stored_gold": state["stored_gold"], "turns": turns - 1,
                               "seconds": frames / 60, "tasks": state["task_record"]})
                turns, frames = 1, 0
                if len(played) == games:
                    break
            previous = state
    return played


def tasks_gold(record, tasks):
    """The gold of the listed tasks (with ads) that this record completes, with the progress bar's steps."""
    listed = {key: task for key, task in tasks.items() if task["type"] in (0, -2)}
    done = [key for key, task in listed.items() if all(have >= need for have, need in zip(record, task["condition"]))]
    share = 100 * len(done) // len(listed)
    steps = [task for task in tasks.values() if task["type"] == 1 and share >= task["condition"][7]]
    return sum(listed[key]["gold"] for key in done) + sum(step["gold"] for step in steps), done


def day_of_play(program):
    tasks = table("daily_task")
    with tempfile.TemporaryDirectory() as folder:
        games = play(program, os.path.join(folder, "data"), GAMES_A_DAY, 1)
    print(f"A day of {GAMES_A_DAY} games from a fresh profile:")
    print("game  layers  turns  gold won  game minutes  real minutes  gold on hand: with the tasks the bot did claimed,"
          " and with the first chest and the free-gold videos too")
    gold = 200
    for number, game in enumerate(games, 1):
        won = game["stored_gold"] - gold
        gold = game["stored_gold"]
        seconds = game["seconds"]
        plain, _ = tasks_gold(game["tasks"], tasks)
        # A video for the first chest, and the free-gold videos, all in the first game.
        record = list(game["tasks"])
        record[9] += FREE_GOLD_VIDEOS + 1
        claimed, _ = tasks_gold(record, tasks)
        on_hand = gold + claimed + FIRST_CHEST_GOLD + FREE_GOLD_VIDEOS * FREE_GOLD_MEAN
        print(f"{number:4}  {game['layers']:6}  {game['turns']:5}  {won:8}  {seconds / 60:12.1f}  "
              f"{(seconds + AIM_SECONDS * game['turns']) / 60:12.1f}  {gold + plain:8}  {on_hand:8.0f}")
    record = games[-1]["tasks"]
    print("task counters at the end of the day:", record)
    for key, task in sorted(tasks.items()):
        if task["type"] in (0, -2):
            short = [f"counter {i + 1}: {have} of {need}" for i, (have, need) in
                     enumerate(zip(record, task["condition"])) if have < need]
            print(f"  task {key} ({task['gold']} gold): {'done by the bot' if not short else ', '.join(short)}")
    won = games[-1]["stored_gold"] - 200
    record = list(record)
    # The tasks the bot leaves: two tools (the first sign-in gives five hammers), a revive and a head start, and the
    # videos, each a tap or two.
    record[3], record[5], record[6], record[9] = 2, 1, 1, FREE_GOLD_VIDEOS + 1
    claimed, _ = tasks_gold(record, tasks)
    daily = won + claimed + FREE_GOLD_VIDEOS * FREE_GOLD_MEAN
    print(f"gold a day: {won} from the games, {claimed} from every task, "
          f"{FREE_GOLD_VIDEOS * FREE_GOLD_MEAN:.0f} from {FREE_GOLD_VIDEOS} free-gold videos: {daily:.0f}; "
          f"the first chest adds {FIRST_CHEST_GOLD} once")
    return daily, 200 + FIRST_CHEST_GOLD


def prices(daily, first_day_extra):
    roles, balls = table("role"), table("ball")
    listed = [("role", key, row["price"]) for key, row in roles.items() if row["getMethod"] == 0 and row["price"]]
    listed += [("ball", key, row["price"]) for key, row in balls.items() if row["getMethod"] == 0 and row["price"]]
    print("days of play, at that rate, to buy each one alone:")
    for kind in ("role", "ball"):
        line = [f"{key}: {price} ({max(0, price - first_day_extra) / daily:.1f})"
                for what, key, price in sorted(listed, key=lambda item: item[2]) if what == kind]
        print(f"  {kind}s: " + ", ".join(line))
    total = sum(price for _, _, price in listed)
    print(f"  all of them: {total} gold, {total / daily:.0f} days")


def role_layers(program, role, seed):
    with tempfile.TemporaryDirectory() as folder:
        setup = f"set tutorials_seen 1\nset role {role}\n"
        games = play(program, os.path.join(folder, "data"), ROLE_GAMES, seed, setup)
    return [game["layers"] for game in games]


def roles_compared(program):
    roles = table("role")
    skills = table("skill")
    chosen = sorted((row["price"], key) for key, row in roles.items() if row["getMethod"] == 0)
    print(f"layers the bot reaches with each role sold for gold, {ROLE_GAMES} games on each of seeds {ROLE_SEEDS}:")
    with concurrent.futures.ThreadPoolExecutor(3) as pool:
        runs = {(key, seed): pool.submit(role_layers, program, key, seed) for _, key in chosen for seed in ROLE_SEEDS}
        for price, key in chosen:
            layers = [layer for seed in ROLE_SEEDS for layer in runs[(key, seed)].result()]
            skill = {name: value for name, value in skills[roles[key]["roleSkill"]].items()
                     if not name.startswith("skill")}
            print(f"  role {key} ({price} gold, {skill}): mean {sum(layers) / len(layers):.1f}, "
                  f"median {sorted(layers)[len(layers) // 2]}, best {max(layers)}")


def main():
    program = os.path.join(sys.argv[1], "bin", "pumletopia-drive")
    daily, first_day_extra = day_of_play(program)
    prices(daily, first_day_extra)
    roles_compared(program)


if __name__ == "__main__":
    main()
