"""The start and the end of a game: the choice of a layer, the banners, the result panel."""

from kit import *
from sheets.public_ui._window import Window

frame("play_layerselect_txt.png", 460, 110, banner(450, 96, phrase("picture_choose_layer"), VIOLET))
frame("play_gameover_ch.png", 560, 130, text(phrase("picture_game_over"), 80, RED, fit=530))
frame("stage_success.png", 580, 150, mirrored(at(250, -46, sparkle(20, GOLD.light))), text(phrase("picture_stage_clear"), 72, GOLD, fit=540))
frame("ingame_doublegold_cues.png", 310, 70, at(-20, 0, slab(344, 62, AMBER, radius=26)), at(-116, -2, coin(44)),
      text(phrase("picture_double_gold"), 30, x=26, y=-3, fit=220))
frame("play_jiesuan_new.png", 120, 120, at(0, 0, solid(star(54, 12, 0.82, 3), RED), text(phrase("picture_new_record"), 28, y=-2, fit=80), rotate=-12))

for number, (name, picture) in enumerate((("perfect", gold_star(54)), ("gold", coin_pile(58)), ("combo", bolt(54))), 1):
    frame(f"settlement_option_{number}.png", 150, 100, at(0, -16, picture), text(phrase(f"picture_result_{name}"), 22, y=27, fit=140))

RESULT = Window(602, 700, title_y=515)
side = -1 if language() == "ar" else 1
RESULT.frame(
    "settlement_bg.png",
    RESULT.place(301, 592, rays(108, GOLD.light, opacity=0.8), at(0, -6, trophy(124)), mirrored(at(112, 16, gold_star(64), rotate=16))),
    RESULT.place(301, 262, panel(564, 524)),
    RESULT.place(301, 518, plaque(340), text(phrase("picture_result"), 36, y=-4, fit=290)),
    *(RESULT.place(x, 402, recess(160, 146)) for x in (128, 301, 473)),
    RESULT.place(301, 262, slab(500, 96, NAVY, radius=30), text(phrase("picture_result_layer"), 28, x=side * 160, y=2, fit=140)),
    RESULT.place(301, 179, slab(260, 50, VIOLET, radius=22), at(side * -100, -3, crown(32)),
                 text(phrase("picture_result_best"), 22, GOLD, x=side * -44, y=-2, fit=70)))
