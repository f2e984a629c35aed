"""The hammer's swing. Its outlines would go soft at half density, so it lies here and not with the soft effects in
game_anim."""

from kit import *

IMPACT = 13 / 29  # the game breaks the block 13 frames into the swing


def hammer_swing(t):
    """The hammer turns about the end of its handle, and its head lands on the middle of the frame."""
    raised = lerp(25, 72, ease_out(span(t, 0, 0.3))) * (1 - ease_in(span(t, 0.35, IMPACT)))
    rebound = 16 * pulse(span(t, IMPACT, 0.62))
    lying = at(-52, 0, hammer(150), rotate=-128, scale=back_out(span(t, 0, 0.14)))
    swing = at(76, -44, lying, rotate=raised + rebound, opacity=1 - span(t, 0.68, 0.85))
    if t < IMPACT:
        return around(4, line("M-40-26V-40H-26", GOLD.light, 5, outline=2)) + swing
    after = span(t, IMPACT, 1)
    flash = at(0, 0, flat(star(66, points=9, inner=0.55), radial(WHITE, GOLD.body), 3), scale=1 - span(after, 0.05, 0.3))
    return shockwave(span(after, 0, 0.6), 100, GOLD.light) + flash + swing + burst(after, 104, [gold_star(26), sparkle(12)], fall=24)


sequence("chuizi_%d.png", range(1, 31), 300, 380, hammer_swing)
