"""The heading of the daily tasks' progress bar."""

from kit import *

heading = phrase("picture_task_progress")
frame("task_bg_3.png", round(text_width(heading, 20)) + 4, 30, text(heading, 20, INK, outline=0))
