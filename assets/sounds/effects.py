"""Every sound effect. Those that come many times a second are short, soft and low in level."""

from bake.sounds import effect
from sounds._synth import *


def coin(pitch):
    return mix(bell(pitch, 0.08), (0.055, bell(pitch * 4 / 3, 0.32)))


def fanfare(lead_in, chord, gap, hold):
    start = gap * len(lead_in.split())
    return mix(run(horn, lead_in, gap, gap * 1.1), (start, 0.55 * run(horn, chord, 0, hold)))


# Balls and blocks
effect("se_pengzhuang", mix(marimba(hertz("G5"), 0.08), 0.12 * struck(noise(0.012, 1500, 5000))), gain=-10)
effect("se_baoji", mix(blip([1500, 900], 0.11), 0.5 * thump(190, 0.09), 0.4 * struck(noise(0.05, 2500, 7000, 1))), gain=-7)
for number, pitch in enumerate((380, 470, 560, 700)):
    effect(f"bubble{number}", struck(tone([pitch, pitch * 1.3, pitch * 2.4], 0.09)), gain=-9)
effect("se_diaoluo", mix(thump(210, 0.13), 0.55 * struck(noise(0.16, 700, 4200, 2)),
                         (0.03, 0.35 * scatter(lambda pitch: marimba(pitch, 0.05), 5, 0.16, 900, 1900, 2))), gain=-4)
effect("se_gems_die", mix(0.5 * struck(noise(0.12, 4000, 11000, 3)), run(bell, "B6 F#6 D#7 B6 F#7", 0.045), (0.1, sparkle(0.5, 3))), gain=-2)
effect("se_qipao", struck(tone([180, 520, 760, 700], 0.16, (1, 0.25))), gain=-4)

# Pickups
effect("se_addball", run(blip, "C5 G5 C6", 0.045), gain=-4)
effect("se_addgold", coin(hertz("B5")), gain=-4)
effect("se_daji", struck(tone([2300, 900, 420], 0.15, (1, 0.3), vibrato=1.5, rate=70)), gain=-9)
effect("se_boom", mix(thump(75, 0.45), 0.9 * struck(noise(0.5, 60, 900, 4)), 0.3 * struck(noise(0.12, 900, 5000, 5))), gain=-2)

# Combos, each grander than the last
effect("se_lianji1", run(marimba, "C5 E5 G5", 0.06))
effect("se_lianji2", echo(run(marimba, "E5 G5 C6 E6", 0.055)))
effect("se_lianji3", echo(run(bell, "G5 C6 E6 G6 C7", 0.05, 0.4)))
effect("se_lianji4", mix(fanfare("G4 C5 E5", "G5 C6 E5", 0.06, 0.4), (0.18, 2 * sparkle(0.5, 6))))
effect("se_combo", mix(blip([500, 1000], 0.12), (0.08, blip([750, 1500], 0.16))), gain=-4)
effect("se_combo_gold", scatter(coin, 9, 0.55, 950, 1500, 7), gain=-2)

# Tools
effect("se_chuizi", mix(thump(95, 0.3), 0.6 * partials(420, 0.35, [(1, 1, 1), (2.3, 0.7, 0.6), (3.9, 0.5, 0.4)]),
                        0.6 * struck(noise(0.05, 800, 6000, 8))))
effect("se_eye", mix(0.5 * swell(tone([500, 1000, 2000], 0.5, vibrato=0.6, rate=16), 0.3, 0.2), (0.35, echo(run(bell, "A6 E7", 0.07)))), gain=-2)
effect("se_hslj", mix(struck(noise(0.25, 1500, 9000, 9)), (0.05, 0.9 * struck(noise(1.5, 40, 380, 10))),
                      0.3 * swell(tone(110, 1, [0.6] * 9, vibrato=5, rate=37) * noise(1, 4, 45, 11), 0.05, 0.4)))
effect("se_blys", mix(scatter(lambda pitch: struck(tone([pitch, pitch * 2], 0.08)), 12, 0.5, 300, 750, 12),
                      (0.25, 0.45 * run(bell, "D6 F#6 A6 D7", 0.06))), gain=-2)

# Chests
effect("ads_box_open", mix(0.35 * swell(tone([70, 95, 150], 0.3, [1] * 8, vibrato=2, rate=31), 0.05, 0.05) / 3,
                           (0.3, thump(150, 0.18)), (0.33, sparkle(0.4, 13))))
effect("ads_box_icon_occur", mix(1.5 * whoosh([400, 2600], 0.4, 14), (0.25, 0.6 * run(bell, "F5 A5 C6 E6 G6 C7", 0.04, 0.8))))
effect("ads_box_add", echo(mix(blip([300, 880], 0.1), (0.08, run(bell, "A5 C#6 E6", 0.02, 0.45)))), gain=-1)
effect("se_hit_demon", mix(struck(noise(0.07, 1800, 8000, 15)), (0.02, 0.8 * struck(tone([330, 250, 140], 0.15, (1, 0.6, 0.5, 0.3))))), gain=-5)

# The lucky wheel
effect("se_lucky_start", mix(run(blip, "C5 E5 G5 C6 D5 F#5 A5 D6 E5 G#5 B5 E6", 0.05), (0.6, bell(hertz("E6")))), gain=-1)
effect("se_lunpan", mix(marimba(1500, 0.03), 0.4 * struck(noise(0.008, 2000, 8000, 16))), gain=-14)
effect("dyy_cjhao", mix(fanfare("F5 F5 F5", "Bb5 F5 D5", 0.1, 0.6), (0.3, 2 * sparkle(0.7, 17))))
effect("dyy_cjhuai", mix(horn([hertz("D4"), hertz("C#4")], 0.28), (0.3, horn([hertz("C4"), hertz("A3")], 0.6, vibrato=0.5))), gain=-2)

# Moments of a game
effect("dyy_lctp", mix(fanfare("C5 E5 G5 E5", "C6 G5 E5", 0.11, 0.7), (0.44, thump(110, 0.3))))
effect("dyy_wmxc", mix(echo(run(bell, "C5 E5 G5 C6 E6 G6 C7", 0.06)), (0.4, 0.4 * run(horn, "C5 G5 E6", 0, 0.8)), (0.45, 2 * sparkle(0.9, 18))))
effect("dyy_over", mix(run(horn, "G4 F#4 F4", 0.3, 0.28), (0.9, horn([hertz("E4"), hertz("E4"), hertz("D4")], 0.9, vibrato=0.5, rate=6)),
                       (0.9, thump(65, 0.5))))

# The interface
effect("se_button", mix(struck(tone([520, 760], 0.07, (1, 0.2))), 0.15 * struck(noise(0.01, 2000, 6000, 19))), gain=-6)
effect("npc", run(marimba, "A5 F#5 B5", 0.07, 0.1), gain=-5)
