"""The gift packs' buttons, the promotions' buttons, and the ranking."""

from kit import *
from sheets.public_ui._window import LONG
from skeletons._costumes import COSTUMES
from skeletons._rig import portrait

LONG.frame("home_box_bg2.png", LONG.tray(46, 660))
for number, ramp in enumerate((GOLD, EMERALD, SNOW), start=1):
    frame(f"shop_icon0{number}.png", 150, 60, button(150, 60, ramp))
frame("restore_purchases.png", 180, 180, gift(140), at(52, 50, orb(34, GREEN), retry_sign(44)))

for name, ramp in (("unlock_all_bt1.png", EMERALD), ("unlock_all_bt3.png", SLATE)):
    frame(name, 220, 76, button(220, 76, ramp, at(-68, 0, coin(42)), text("24000", 34, x=22)))
frame("unlock_all_bt2.png", 68, 68, orb(33, RED), cross(32))
for number in (1, 2, 3):
    frame(f"ad_number_{number}.png", 60, 70, text(str(number), 60, GOLD))

LONG.frame("ranking_bg.png", LONG.tray(84, 658))
fade = flat(box(486, 18), linear((0, SAND, 0), (1, SAND, 1)))
LONG.frame("ranking_mask.png", LONG.place(320, 99, fade), LONG.place(320, 643, at(0, 0, fade, scale=(1, -1))))
frame("ranking_option01.png", 485, 96, solid(box(476, 86, 18), SNOW, fill=CREAM))
frame("ranking_option02.png", 150, 78, mirrored(flat(oval(33, x=34), SAND)))
for place, ramp in enumerate((GOLD, SILVER, WOOD), start=1):
    frame(f"ranking_no{place}.png", 72, 80, mirrored(solid(polygon([(2, 8), (22, 4), (27, 36), (8, 32)]), RED)),
          at(0, -7, orb(30, ramp), text(str(place), 34)))
for role_id, costume in enumerate(list(COSTUMES.values())[:7], start=1):
    frame(f"home_head_{role_id}.png", 120, 120, clip(oval(57), flat(oval(57), BLUE.light), at(0, 76, portrait(costume()))), line(oval(57)))
