"""The skeletons of the nine roles."""

from skeletons._costumes import COSTUMES
from skeletons._rig import role

for name, costume in COSTUMES.items():
    role(name, costume())
