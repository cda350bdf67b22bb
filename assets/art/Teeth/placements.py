"""Where the game code puts each costume bone (rig units, y up), so that the
atlas scripts can draw every piece at its true place on the body and give it
the bone's position as its pivot. The numbers are the game's placement tables;
keep them in step with the code that moves the bones.
"""

# Hair and beard ("Skin1", "Skin2") heights by style 1 ... 7; x is 0.
HAIR_Y_FEMALE = [1278.991, 1272.336, 1293.101, 1289.64, 1232.571, 1304.703, 1304.703]
HAIR_Y_MALE = [1253.232, 1290.966, 1333.647, 1251.334, 1290.243, 1290.243, 1285.089]
BEARD_Y_MALE = [471.8337, 739.0658, 570.9682, 532.1765, 678.7231, 721.825, 454.5929]

# Accessory type: (infix, bone, position, variants for famale, variants for male).
# The variant counts are the game's counts minus one (ids run from 1).
ACCESSORY = {
    "barrette": ("Accessory_Item4", (-393, 1227), 13, 0),
    "bead": ("Accessory_Item2", (0, 375), 3, 5),
    "crown": ("Accessory_Item1", (0, 1250), 4, 0),
    "diadem": ("Accessory_Item1", (0, 1200), 2, 0),
    "glasses": ("Accessory_Item3", (0, 720), 3, 4),
    "hat": ("Accessory_Item1", (0, 1200), 3, 6),
    "mickey": ("Accessory_Item1", (0, 1050), 4, 0),
    "rim": ("Accessory_Item1", (0, 1250), 5, 0),
    "scarf": ("Accessory_Item2", (0, 375), 3, 8),
    "bow": ("Accessory_Item2", (0, 375), 0, 10),
    "buttons": ("Accessory_Item2", (0, 350), 0, 5),
    "sigarette": ("Accessory_Item4", (-14, 541), 0, 2),
}

ANIMALS = ("deer", "panda", "pig", "rabbit")
ANIMAL_PARTS = ("horn_left", "horn_right", "ear_left", "ear_right", "eye_left", "eye_right", "nose", "hand_left",
                "hand_right", "hand_item_left", "hand_item_right", "leg_left", "leg_right", "tail")
ANIMAL_BONES = ("Animals_HornL", "Animals_HornR", "Animals_EarL", "Animals_EarR", "Animals_EyeL", "Animals_EyeR",
                "Animals_Nose", "Animals_HandL", "Animals_HandR", "Animals_HandItemL", "Animals_HandItemR",
                "Animals_LegL", "Animals_LegR", "Animals_Tail")
# Texture suffix per part and animal ("" shows the bare animal name).
ANIMAL_SUFFIX = {
    "horn_left": {"deer": "_horn"}, "horn_right": {"deer": "_horn"},
    "ear_left": dict.fromkeys(ANIMALS, "_ear"), "ear_right": dict.fromkeys(ANIMALS, "_ear"),
    "eye_left": {"panda": "_eye"}, "eye_right": {"panda": "_eye"},
    "nose": dict.fromkeys(ANIMALS, "_nose"),
    "hand_left": dict.fromkeys(ANIMALS, "_hand"), "hand_right": dict.fromkeys(ANIMALS, "_hand"),
    "hand_item_left": {}, "hand_item_right": {"rabbit": "_carrot"},
    "leg_left": dict.fromkeys(ANIMALS, "_leg"), "leg_right": dict.fromkeys(ANIMALS, "_leg"),
    "tail": {"pig": "_tail"},
}
# Animal placement: part -> animal -> (x, y). Unlisted parts stand at (0, 0).
ANIMAL_POS = {
    "horn_left": {"deer": (-424.7027, 1223.685)},
    "horn_right": {"deer": (427.8157, 1225.166)},
    "ear_left": {"deer": (-502.7557, 1183.709), "panda": (-537.2802, 1219.905), "pig": (-535.1063, 1139.474),
                 "rabbit": (-494.433, 1194.502)},
    "ear_right": {"deer": (505.4089, 1181.656), "panda": (538.7876, 1220.518), "pig": (536.6138, 1142.26),
                  "rabbit": (487.2759, 1187.113)},
    "eye_left": {"panda": (-327.7922, 789.7559)},
    "eye_right": {"panda": (326.5065, 790.3689)},
    "nose": {"deer": (1.631238, 706.123), "panda": (0, 701.3635), "pig": (3.164425, 725.6655),
             "rabbit": (0.02976012, 725.3961)},
    "hand_left": {"deer": (-458.0237, 465.0165), "panda": (-620.0844, 564.2209), "pig": (-518.8228, 459.7949),
                  "rabbit": (-543.9001, 456.6602)},
    "hand_right": {"deer": (462.8559, 468.6764), "panda": (622.8776, 572.6005), "pig": (512.1227, 465.01),
                   "rabbit": (562.2773, 458.7407)},
    "hand_item_right": {"rabbit": (-167.4233, -6.880413)},
    "leg_left": {"deer": (-294.8814, 54.8177), "panda": (-288.2145, 83.9385), "pig": (-288.2145, 83.9385),
                 "rabbit": (-283.3897, 57.40192)},
    "leg_right": {"deer": (302.4425, 54.81771), "panda": (287.4632, 82.90306), "pig": (306.4498, 63.91651),
                  "rabbit": (301.6249, 59.09168)},
    "tail": {"pig": (563.296, 387.2336)},
}
# The carrot's bone is scaled to 0.6 and is a child of the right hand's bone:
# its position is relative to the hand.
CARROT_SCALE = 0.6

SUITS = ("cowboy", "gnome", "injun", "king", "mage", "mexican", "pirat", "sailor")
SUIT_BONES = ("Suits_Top", "Suits_Bottom", "Suits_Item1", "Suits_Item2", "Suits_Item3", "Suits_Item4")
SUIT_BONE_PARTS = ("top", "bottom", "item1", "item2", "item3", "item4")


def suit_suffix(suit, part):
    if part == "top":
        return "_top"
    if part == "bottom":
        return "_bottom"
    if part == "item1":
        return "_item_1"
    if suit in ("cowboy", "injun"):
        return {"item2": "_item_1", "item3": "_item_2", "item4": ""}[part]
    if suit == "gnome":
        return {"item2": "_item_2", "item3": "_item_3", "item4": ""}[part]
    if suit == "pirat":
        return {"item2": "_item_2", "item3": "_item_3", "item4": "_item_4"}[part]
    return {"item2": "_item_2", "item3": "", "item4": ""}[part]


# Suit placement: suit -> part -> (x, y, depth, (sx, sy), degrees). A missing part stands at the defaults.
def _p(x, y, depth=0, scale=(1.0, 1.0), rot=0.0):
    return (x, y, depth, scale, rot)


SUIT_POS = {
    "cowboy": {"top": _p(6.756623, 1263.489), "bottom": _p(9.216287, 175.1095, 10),
               "item1": _p(-517.0512, 281.5671, scale=(0.7, 0.7)), "item2": _p(535.3815, 281.5671, scale=(-0.7, 0.7)),
               "item3": _p(32.26517, 442.4938, 1)},
    "gnome": {"top": _p(50.65769, 1224.465), "bottom": _p(4.499525, 130.3002, 19), "item1": _p(-360.9829, 336.0876),
              "item2": _p(10.48594, 477.337), "item3": _p(11.22607, 357.0352, 2)},
    "injun": {"top": _p(0.1181412, 1290.855, 10), "bottom": _p(8.648754, 275.5233, 10),
              "item1": _p(-650.6751, 860.588, scale=(-0.8, 0.8)), "item2": _p(652.4304, 858.5334, scale=(0.8, 0.8)),
              "item3": _p(-613.8471, 383.2802)},
    "king": {"top": _p(12.09565, 1382.552), "bottom": _p(-1.503068, 311.0546, 10),
             "item1": _p(-470.6846, 346.5912, scale=(0.7, 0.7)), "item2": _p(485.0811, 337.0753, scale=(0.7, 0.7))},
    "mage": {"top": _p(-3.878131, 1354.038), "bottom": _p(5.959333, 292.3986, 10),
             "item1": _p(641.0478, 377.3544, scale=(0.8, 0.8)), "item2": _p(-550.119, 295.5185, scale=(0.8, 0.8))},
    "mexican": {"top": _p(11.38847, 1296.788), "bottom": _p(3.320929, 355.7203, 10),
                "item1": _p(-595.152, 460.6046, scale=(0.8, 0.8), rot=-23.1),
                "item2": _p(611.772, 456.9792, scale=(0.8, 0.8), rot=15.9)},
    "pirat": {"top": _p(8.640924, 1217.109, 1), "bottom": _p(8.512566, 83.42799, 1), "item1": _p(523.6415, 443.028),
              "item2": _p(-409.306, 257.4694, rot=-9), "item3": _p(121.6979, 826.0239),
              "item4": _p(2.610797, 366.8396, 10)},
    "sailor": {"top": _p(8.640924, 1135.369), "bottom": _p(4.464142, 289.8982, 1), "item1": _p(435.7827, 235.7513),
               "item2": _p(-557.9586, 265.0206)},
}


def suit_place(suit, part):
    return SUIT_POS.get(suit, {}).get(part, _p(0, 0))


# Beach parts: body -> count word ("1" four, "2" six, "3" eight) -> positions of ids 1 ... n.
BEACH_POS = {
    "molar": {
        "1": [(-206.0634, 962.0184), (332.916, 893.6741), (-327.9583, 441.3824), (294.3289, 330.3854)],
        "2": [(-285.4843, 1025.614), (235.6778, 954.2266), (384.2079, 704.8488), (262.9454, 320.9446),
              (-240.0361, 391.7749), (-406.2218, 800.8636)],
        "3": [(-379.5893, 1014.026), (63.42542, 971.6986), (355.8307, 974.1995), (355.003, 673.5181),
              (298.9099, 340.3488), (-268.3929, 202.7974), (-254.2085, 484.1793), (-428.1152, 716.4891)],
    },
    "incisor": {
        "1": [(-5.430137, 967.51447), (321.46783, 684.3276), (40.892174, 344.56842), (-336.50946, 623.97644)],
        "2": [(-279.5265, 915.6255), (-60.61857, 1020.943), (379.5628, 995.606), (282.1493, 496.1603),
              (36.92282, 297.4071), (-352.4278, 387.0149)],
        "3": [(-440.7422, 1043.316), (58.04954, 1058.65), (455.02, 992.3853), (319.126, 600.2867),
              (289.3965, 222.7428), (13.28301, 640.3354), (-302.9026, 278.7921), (-327.7071, 640.0386)],
    },
    "fang": {
        "1": [(-332.4437, 1005.034), (279.8389, 1090.969), (309.5627, 447.2275), (-282.4408, 367.2558)],
        "2": [(-337.0026, 1174.728), (318.0379, 1144.532), (321.4094, 667.8367), (314.5946, 248.5182),
              (-274.7164, 248.4608), (-313.6403, 676.923)],
        "3": [(-323.3475, 1080.311), (186.549, 1219.511), (376.2745, 960.3303), (345.1423, 544.8805),
              (272.6899, 282.4996), (-133.9516, 362.4055), (-434.4038, 383.9514), (-194.9499, 913.0225)],
    },
}
