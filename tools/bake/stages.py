"""The stages of a bake, in order: each may check its sources against what earlier ones made."""

from bake import files, fonts, layouts, pictures, skeletons, sounds, tables, texts

STAGES = (texts, fonts, files, pictures, skeletons, sounds, tables, layouts)
