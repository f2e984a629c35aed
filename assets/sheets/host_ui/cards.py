"""The cards that the desktop host shows in place of ads, the store and the game service."""

from kit import *

frame("host_panel.png", 192, 192, panel(192, 192))
frame("host_title.png", 400, 90, plaque(392, 76))
frame("host_row.png", 54, 54, recess(54, 54, 16))
frame("host_close.png", 76, 76, orb(32, RED), cross(30))
frame("host_button_green.png", 244, 88, button(244, 88, GREEN))
frame("host_button_silver.png", 244, 88, button(244, 88, SILVER))
frame("host_next.png", 96, 68, button(96, 68, BLUE, play_sign(30)))
frame("host_previous.png", 96, 68, button(96, 68, BLUE, at(0, 0, play_sign(30), scale=(-1, 1))))
frame("host_bar_back.png", 468, 36, bar_back(468, 36))
frame("host_bar_front.png", 460, 28, bar_front(460, 28, GREEN))
frame("host_rays.png", 280, 280, rays(138, GOLD.body, 14, 0.8))

for number, (ramp, size) in enumerate([(ORANGE, 180), (BLUE, 125), (VIOLET, 125)]):
    frame(f"host_pumlet_{number}.png", size + 20, size + 20, pumlet(size, ramp))


def no_ads(size):
    ban = line(oval(size * 0.46), RED.body, 13, outline=4) + line(
        f"M{-size * 0.31} {-size * 0.31}L{size * 0.31} {size * 0.31}", RED.body, 13, outline=4)
    return video(size * 0.62) + ban


def aim_line(size):
    path = [(-0.42, 0.42), (-0.24, 0.2), (-0.06, -0.02), (0.12, -0.24), (0.3, -0.42)]
    return "".join(at(x * size, y * size, orb(9 + 3 * step, BLUE)) for step, (x, y) in enumerate(path))


PRODUCTS = {
    "gold_10000": gold_bag,
    "no_ads": no_ads,
    "thunder_ball": lambda size: orb(size * 0.46, BLUE, outline=4) + bolt(size * 0.66),
    "forever_line": aim_line,
    "helmet": helmet,
    "gems_10": gem,
}
for item, draw in PRODUCTS.items():
    frame(f"host_product_{item}.png", 180, 180, draw(150))

frame("host_trophy.png", 180, 180, trophy(160))
for place, ramp in enumerate([GOLD, SILVER, ORANGE]):
    frame(f"host_medal_{place}.png", 54, 54, orb(25, ramp))

# By the achievement's `type`: layers, gold, balls, roles.
for kind, draw in enumerate([trophy, coin, gold_star, pumlet], start=1):
    frame(f"host_badge_{kind}.png", 72, 72, draw(62))
    frame(f"host_badge_{kind}_locked.png", 72, 72, at(0, 0, greyed(draw(62)), opacity=0.45))
frame("host_earned.png", 48, 48, orb(21, GREEN), tick(24))
frame("host_locked.png", 48, 48, at(0, 0, greyed(padlock(36)), opacity=0.6))
