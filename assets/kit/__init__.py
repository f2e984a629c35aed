"""The drawing kit: `from kit import *` brings all that a picture source needs.

A drawing is a string of SVG; drawings add up with +, the later on top. Lengths are design pixels,
y points down, and everything is drawn round the origin, to be put in place with `at`.
"""

from bake.pictures import animation, frame, language, phrase, sequence
from kit.colours import *
from kit.easing import *
from kit.effects import *
from kit.icons import *
from kit.lettering import *
from kit.paths import *
from kit.scenery import *
from kit.shapes import *
from kit.widgets import *
