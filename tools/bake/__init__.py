"""Turns the readable sources in assets/ into the res/ folder that the game loads. See docs/assets.md."""
