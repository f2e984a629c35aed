"""The home screen's captions."""

from kit import *

for name, words in (("qd", "picture_sign_in"), ("rw", "picture_tasks"), ("jb", "picture_free_gold")):
    frame(f"home_button_txt_{name}.png", 150, 150, text(phrase(words), 25, y=54, fit=140))

frame("home_button_start.png", 312, 116, button(312, 116, GREEN, text(phrase("picture_play"), 58, fit=250)))

balloon = "M-76-34H62q18 0 18 18v4l18 12l-18 12v4q0 18-18 18H-76q-18 0-18-18v-32q0-18 18-18z"
frame("home_ghjs_ts.png", 204, 150, at(0, -30, flat(balloon, CREAM, OUTLINE), text(phrase("picture_more_roles"), 24, INK, x=-7, outline=0, fit=156)))
