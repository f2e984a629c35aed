"""The pause window, the start-layer buttons, and the offers of a game."""

from kit import *
from sheets.public_ui._window import Window

PAUSE = Window(640, 870, title_y=828)
PAUSE.frame("game_rule_bg.png", PAUSE.place(320, 420, panel(564, 840)), PAUSE.place(320, PAUSE.title_y - 2, plaque(340)),
            PAUSE.tray(345, 660), PAUSE.tray(150, 333))
frame("game_rule_icon_1.png", 116, 100, button(116, 100, AMBER, home_sign(58)))
frame("game_rule_icon_2.png", 116, 100, button(116, 100, BLUE, speaker(58)))
frame("game_rule_icon_3.png", 116, 100, button(116, 100, SLATE, speaker(58, on=False)))
frame("game_rule_icon_4.png", 220, 104, button(220, 104, EMERALD, play_sign(60)))

for letter, ramp in (("g", EMERALD), ("y", AMBER), ("r", RED)):
    frame(f"play_layerselect_button_{letter}.png", 400, 136, button(400, 136, ramp))

frame("double_picture.png", 490, 96, at(-175, 20, well(124, 46, WHITE, radius=20)), at(-175, -22, clock(40)),
      at(-30, 8, coin(56)), at(46, 8, arrow(40), rotate=90), at(124, 8, coin(56)), at(160, 8, coin(56)), text("×2", 30, GOLD, x=212, y=8))
frame("double_icon_1.png", 56, 56, well(48, 48, WHITE, radius=11), tick(40, GREEN.body))
frame("double_icon_2.png", 56, 56, well(48, 48, SAND, radius=11))
frame("extra_shop_bg.png", 500, 116, button(500, 116, PINK, at(-186, 0, glow(56, WHITE, 0.9))))
