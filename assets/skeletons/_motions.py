"""How the roles move. A motion is a function from t, 0 to 1, to a `Pose`; the rig turns it into keys."""

from dataclasses import dataclass, fields, replace

from kit.easing import ease_in_out, lerp, pulse, span, wave


@dataclass(frozen=True)
class Pose:
    """Pixels and degrees away from standing still. The ball lies to the right."""

    face: str = "calm"
    step: float = 0  # to the right
    hop: float = 0
    lean: float = 0  # to the right
    stretch: float = 0  # 0.1 is a tenth taller and as much thinner; below 0 squashes
    turn: float = 0  # 1 is edge on, 2 faces the other way
    left: float = 25  # the arms: 0 hangs, 90 is straight out, 180 is up
    right: float = 25
    left_foot: float = 0  # lifted
    right_foot: float = 0
    look_x: float = 0  # from -1 to 1
    look_y: float = 0
    hat_tilt: float = 0
    hat_lift: float = 0
    prop: float = 0  # swung to the right
    flutter: float = 0  # of whatever is worn on the back
    slip: float = 0  # of spectacles and moustaches, downwards
    drip: float = 0  # how far sweat or tears have run, from 0 to 1
    twinkle: float = 0  # the size of the sparkles


AMOUNTS = [field.name for field in fields(Pose) if field.name != "face"]


def blinking(t, *moments, face="calm"):
    return "blink" if any(0 <= t - moment < 0.05 for moment in moments) else face


def bounce(t, count):
    return abs(wave(t, count / 2))


# Loops

def wait(t):
    glance = ease_in_out(span(t, 0.25, 0.32)) - 2 * ease_in_out(span(t, 0.48, 0.56)) + ease_in_out(span(t, 0.72, 0.8))
    breath = wave(t, 2)
    return Pose(blinking(t, 0.12, 0.85), stretch=0.035 * breath, lean=2.5 * glance, look_x=glance, left=32 + 6 * breath,
                right=25 + 6 * breath, hat_tilt=3 * wave(t, 2, -0.2), prop=4 * wave(t), flutter=3 * wave(t, 2, 0.3))


def aim(t):
    """Eyes on the blocks, one foot tapping."""
    return Pose(blinking(t, 0.7, face="keen"), lean=4 + 2 * wave(t), stretch=-0.02 + 0.03 * wave(t, 2), look_x=0.8, look_y=0.9,
                left=40 + 5 * wave(t, 2), right=72 + 10 * wave(t, 2, 0.2), right_foot=4 * bounce(t, 4),
                hat_tilt=3 * wave(t, 2, -0.2), flutter=5 * wave(t, 2))


def worry(t):
    shiver = wave(t, 8)
    return Pose("afraid", step=1.5 * shiver, lean=-5, stretch=-0.08 + 0.015 * wave(t, 4), look_x=0.7 * wave(t, 2), look_y=0.7,
                left=135 + 7 * shiver, right=150 - 7 * shiver, hat_tilt=-6 - 3 * shiver, prop=6 * shiver, slip=8, drip=t,
                left_foot=2 * max(0, shiver), right_foot=2 * max(0, -shiver))


def shoot(t):
    swing = wave(t)
    return Pose("fierce", lean=5 + 9 * swing, stretch=0.08 * wave(t, 1, 0.1), hop=3 * bounce(t, 1), look_x=0.9, look_y=1,
                right=110 + 55 * swing, left=55 - 20 * swing, left_foot=4 + 4 * swing, hat_tilt=-9 * wave(t, 1, -0.15),
                prop=-12 * swing, flutter=12 + 8 * swing)


def catch(t):
    """Dancing from foot to foot with open arms."""
    sway = wave(t)
    return Pose("eager", step=5 * sway, hop=7 * bounce(t, 2), lean=7 * sway, stretch=0.12 * bounce(t, 2) - 0.05, look_y=1,
                look_x=0.5 * sway, left=115 + 18 * sway, right=125 - 18 * sway, left_foot=7 * max(0, sway),
                right_foot=7 * max(0, -sway), hat_tilt=-7 * wave(t, 1, -0.15), flutter=8 * sway)


def fail(t):
    sob = bounce(t, 3)
    return Pose("crying", stretch=-0.2 + 0.07 * sob, lean=3 * wave(t), look_y=-0.4, left=22 + 14 * sob, right=30 + 14 * sob,
                hat_tilt=-17, hat_lift=-3, prop=-12, slip=6, drip=t * 3 % 1, flutter=-8, left_foot=3, right_foot=3)


# Showing off, which each role does in its own way

def showing(t, face="joy", **amounts):
    return Pose(face, **{"twinkle": 0.75 + 0.25 * wave(t, 3), "hat_tilt": 6 * wave(t, 2, -0.2), "flutter": 7 * wave(t, 2), **amounts})


def hello(t):
    jump = pulse(span(t, 0.55, 0.9))
    crouch = pulse(span(t, 0.43, 0.57)) + pulse(span(t, 0.88, 1))
    return showing(t, "joy" if jump else "eager", right=135 + 25 * wave(t, 4), left=45 + 70 * jump, lean=-5 * (1 - jump),
                   hop=24 * jump, stretch=0.12 * jump - 0.16 * crouch, hat_lift=3 * jump)


def belly_laugh(t):
    laugh = bounce(t, 8)
    return showing(t, lean=-7 * wave(t), stretch=0.11 * laugh - 0.07, look_y=0.8, left=85 + 12 * laugh, right=-25, hat_lift=6 * laugh,
                   slip=-2 * laugh, prop=10 * wave(t, 2))


def star_jumps(t):
    jump = bounce(t, 4)
    return showing(t, hop=18 * jump, stretch=0.18 * jump - 0.09, lean=8 * wave(t, 2), left=70 + 80 * jump, right=70 + 80 * jump,
                   left_foot=12 * max(0, wave(t, 2)), right_foot=12 * max(0, -wave(t, 2)), prop=25 * wave(t, 8))


def tumbler(t):
    rock = wave(t, 2)
    return showing(t, lean=17 * rock, step=5 * rock, stretch=0.04 * wave(t, 4), left=100 + 20 * rock, right=100 - 20 * rock,
                   left_foot=10 * max(0, rock), right_foot=10 * max(0, -rock), prop=-22 * wave(t, 2, -0.15))


def snip_and_bow(t):
    bow = pulse(span(t, 0.6, 1))
    return showing(t, "blink" if bow > 0.3 else "eager", left=115 - 30 * bow, prop=20 * wave(t, 7) * (1 - bow), lean=-4 + 22 * bow,
                   stretch=0.05 - 0.2 * bow, right=60 - 100 * bow, look_x=bow - 1, look_y=-bow, left_foot=7 * bow)


def groove(t):
    beat = bounce(t, 4)
    return showing(t, "eager", step=12 * wave(t), lean=-9 * wave(t, 1, 0.25), stretch=0.1 * beat - 0.07, look_y=beat - 0.5, left=95,
                   right=100 + 55 * wave(t, 2), left_foot=6 * max(0, wave(t, 2)), right_foot=6 * max(0, -wave(t, 2)), hat_tilt=0)


def take_off(t):
    flight = ease_in_out(span(t, 0.15, 0.35)) - ease_in_out(span(t, 0.75, 0.92))
    crouch = pulse(span(t, 0, 0.2)) + pulse(span(t, 0.9, 1))
    return showing(t, "fierce" if flight > 0.2 else "keen", hop=flight * (24 + 3 * wave(t, 4)), lean=13 * flight, left=45,
                   stretch=0.1 * flight - 0.17 * crouch, right=40 + 120 * flight, left_foot=7 * flight, look_x=flight, look_y=flight,
                   flutter=flight * (18 + 7 * wave(t, 8)))


def march(t):
    stride = wave(t, 3)
    return showing(t, blinking(t, 0.5, face="eager"), hop=4 * bounce(t, 6), lean=5 * stride, left=85 + 35 * stride, right=70 - 45 * stride,
                   left_foot=12 * max(0, stride), right_foot=12 * max(0, -stride), hat_lift=5 * bounce(t, 6), prop=15 * stride)


def pirouette(t):
    spin = span(t, 0.55, 0.9)
    return showing(t, hop=14 + 7 * wave(t, 1, -0.4), turn=1 - wave(ease_in_out(spin), 1, 0.25), left=115 + 20 * wave(t, 2), right=105,
                   stretch=0.05 * wave(t, 2), prop=25 * wave(t, 2), right_foot=6, flutter=15 * wave(t))


# Changes of pose: the seconds each takes, and the pose that it passes through half way

CHANGES = {
    ("daiji", "zhanshi"): (0.35, Pose("blink", stretch=-0.24, left=10, right=10, hat_lift=4)),
    ("zhanshi", "daiji"): (0.35, Pose("joy", stretch=-0.1, lean=-6, left=70, right=70, hat_tilt=10)),
    ("miaozhun", "miaozhun2"): (0.35, Pose("afraid", hop=18, stretch=0.2, left=120, right=120, hat_lift=16, look_y=1)),
    ("miaozhun2", "miaozhun"): (0.12, Pose("blink", stretch=0.07, look_x=-1, left=70, right=100)),
    ("miaozhun", "faqiu"): (0.16, Pose("fierce", lean=-17, stretch=-0.13, right=15, left=80, right_foot=8, hat_tilt=12)),
    ("faqiu", "miaozhun"): (0.25, Pose("calm", lean=15, right=50, left=75, left_foot=9, hat_tilt=-12, look_x=1)),
    ("faqiu", "jieqiu"): (0.25, Pose("eager", turn=0.6, hop=11, left=90, right=160, flutter=20)),
    ("miaozhun", "jieqiu"): (0.2, Pose("eager", lean=-12, step=-6, stretch=0.12, left=90, right=90, look_y=1, right_foot=9)),
    ("jieqiu", "miaozhun"): (0.4, Pose("joy", hop=17, stretch=0.1, left=50, right=165, twinkle=1, hat_lift=5)),
    ("miaozhun", "shibai"): (0.55, Pose("afraid", hop=12, lean=-24, stretch=0.14, left=150, right=150, hat_lift=20, hat_tilt=-25,
                                        right_foot=15, slip=9)),
    ("shibai", "miaozhun"): (0.55, Pose("joy", hop=34, stretch=0.2, left=150, right=150, twinkle=1.2, hat_lift=9, flutter=20)),
}


def _passing(start, middle, end):
    def motion(t):
        first, second, part = (start, middle, t * 2) if t < 0.5 else (middle, end, t * 2 - 1)
        amounts = {name: lerp(getattr(first, name), getattr(second, name), ease_in_out(part)) for name in AMOUNTS}
        return replace(start if t < 0.1 else middle if t < 0.85 else end, **amounts)

    return motion


def repertoire(show):
    """Animation name -> (seconds, motion), for a role that shows off with `show`."""
    loops = {"daiji": (3, wait), "zhanshi": (2, show), "miaozhun": (2, aim), "miaozhun2": (1.1, worry),
             "faqiu": (0.33, shoot), "jieqiu": (0.7, catch), "shibai": (1.4, fail)}
    changes = {f"{start}_{end}": (seconds, _passing(loops[start][1](0), middle, loops[end][1](0)))
               for (start, end), (seconds, middle) in CHANGES.items()}
    return loops | changes
