#!/usr/bin/env python3
"""Writes the tables of assets/Config that follow a curve. With --check it only compares.

docs/content.md explains the curves. Only whole numbers and fractions are used, so every machine
writes the same files.
"""

import json
import sys
from fractions import Fraction
from pathlib import Path

CONFIG = Path(__file__).resolve().parent.parent / "assets" / "Config"
REALMS = range(1, 10)
LEVELS = range(1, 91)
HOUR = 3600
CERTAIN = 10000

SHARD, SKILL_REROLL, APTITUDE_REROLL, PET_PILL, PET_EGG = 1041001, 2010001, 2010002, 2010003, 2051001

# Cultivation rounds of five minutes that a breakthrough costs at these levels; straight lines between.
ROUNDS = {1: 2, 4: 8, 10: 50, 20: 170, 40: 420, 60: 720, 90: 1080}

# Each attribute in hundredths of a level's might, in the order of the attribute types.
ATTRIBUTES = {"Health": 4400, "Speed": 50, "Hit": 100, "Evasion": 75}
ATTRIBUTES |= {kind + stat: share for kind in ("Physical", "Magical") for stat, share in (("Damage", 100), ("Defense", 80))}
ATTRIBUTES |= {kind + "Critical" + stat: 50 for kind in ("Physical", "Magical") for stat in ("", "Resistance", "Damage", "Defense")}
ATTRIBUTES |= {element + stat: 70 for element in ("Metal", "Wood", "Water", "Fire", "Earth") for stat in ("Damage", "Defense")}

# By realm. Idle battles and the tower pick evenly from the qualities, so a repeat makes one commoner.
MONSTER_QUALITIES = ["1111112", "111223", "112223", "112233", "1222334", "12223345", "122233456", "123445566", "123445566"]
EQUIPMENT_SLOTS = [3, 4, 4, 5, 5, 5, 5, 6, 6]
LESSER_GONG_FA = [1, 2, 2, 3, 3, 3, 3, 3, 3]
MATERIAL_POWER = [20, 30, 45, 65, 90, 120, 155, 195, 240]

# By quality.
GONG_FA_BUDGET = [17500, 24500, 31500, 38500, 45500, 52500]
EQUIPMENT_FACTOR = [1900, 2100, 2300, 2450, 2650, 2850]
SKILL_BONUS = [0, 1000, 2000, 3200, 4500, 6000]

# A skill's Pattern: target choice, blows, random targets, cooldown, damage bonus.
PATTERNS = {
    "basic": (2, 1, 0, 0, 0),
    "single": (2, 1, 0, 2, 8000),
    "double": (2, 2, 0, 2, 0),
    "triple": (2, 3, 0, 3, 0),
    "scatter": (6, 1, 3, 3, 0),
    "front": (8, 1, 0, 3, 0),
    "all": (4, 1, 0, 4, 0),
}


def read(table):
    return json.loads((CONFIG / f"{table}.json").read_text(encoding="utf-8"))


def cell(entries, separator="|"):
    return separator.join(",".join(map(str, entry)) for entry in entries)


def realm_of(level):
    return (level + 9) // 10


def grown(start, level, per_level, per_realm):
    """`start`, raised by so many percent with every level and again with every realm."""
    return start * Fraction(100 + per_level, 100) ** (level - 1) * Fraction(100 + per_realm, 100) ** (realm_of(level) - 1)


def tidy(number):
    """Rounds to three leading digits."""
    return round(round(number), min(0, 3 - len(str(round(number)))))


def rounds_needed(level):
    low = max(knot for knot in ROUNDS if knot <= level)
    high = min(knot for knot in ROUNDS if knot >= level)
    return ROUNDS[low] + Fraction((ROUNDS[high] - ROUNDS[low]) * (level - low), max(1, high - low))


def grades():
    realm_names = {row["Id"]: row["Name"] for row in read("CultivationInfo")}
    stages = [numeral + "层" for numeral in "一二三四五六七八九"] + ["圆满"]
    for level in LEVELS:
        realm = realm_of(level)
        speed = round(grown(20, level, 5, 20))
        chance = 7500 - 200 * realm if level % 10 == 0 else CERTAIN - 200 * (realm - 1)
        yield dict(Id=level, Name=realm_names[realm] + stages[(level - 1) % 10], State=realm,
                   UpExp=tidy(speed * rounds_needed(level)), ExpSpeed=speed, UpProbability=chance,
                   MaxCultivationTime=(11 + realm) * HOUR)


def attribute_numbers():
    for level in LEVELS:
        might = grown(24, level, 5, 12)
        yield dict(Id=level) | {name: round(might * share / 100) for name, share in ATTRIBUTES.items()}


def realms():
    for realm, power, slots, lesser in zip(REALMS, MATERIAL_POWER, EQUIPMENT_SLOTS, LESSER_GONG_FA):
        yield dict(Id=realm, MatSellLimit=4000 * realm, PlantAddTime=realm * HOUR, ExpDanUseCount=6 + realm // 3,
                   ForgeValue=4 * power, MatForgeValue=power, EquipValue=0, EquipCount=slots, GongfaCount=lesser)


def monster_qualities(realm):
    return [int(digit) for digit in MONSTER_QUALITIES[realm - 1]]


def monster_mixes():
    for realm in REALMS:
        entries = [(quality, 64 >> quality, 3 * (quality - 1) // 2) for quality in monster_qualities(realm)]
        yield dict(Id=realm, QualityArray=cell(entries, ";"))


def drop_lists():
    for realm in REALMS:
        body, essence = 1020001 + 10 * realm, 1020002 + 10 * realm
        for kind in range(1, 7):
            own, other = (body, essence) if kind in (1, 4, 5) else (essence, body)
            for quality in sorted(set(monster_qualities(realm))):
                drops = [(own, 1, 1 + quality // 3, 500 * quality)]
                drops += [(SHARD, 1, quality - 2, 500)] if quality >= 3 else []
                drops += [(other, 1, 2, 1000)] if quality >= 4 else []
                yield dict(Id=100 * realm + 10 * kind + quality, Type=kind, State=realm, Quality=quality, Reward=cell(drops))


def skill_effects():
    for skill in read("SkillInfo"):
        target, blows, random_targets, cooldown, bonus = PATTERNS[skill["Pattern"]]
        for level in range(1, skill["MaxLevel"] + 1):
            yield dict(Id=10 * skill["Id"] + level, Target=target, RandomCount=random_targets,
                       EffectArg=cell([(1, skill["Damage"], skill["Element"])] * blows), Value=bonus,
                       Animation=int(blows > 1), CD=cooldown, Cost=0, UpExp=5 * level * (level + 3) * (skill["Quality"] + 1))


def tower_floors():
    rare_books = [row["Id"] for row in read("ItemInfo") if (row["Type1"], row["Type2"], row["Quality"]) == (2, 4, 6)]
    for floor in range(1, 61):
        level = 3 * floor // 2
        realm = realm_of(level)
        prizes = [(PET_PILL, 1 + floor // 15, 2 + floor // 10, CERTAIN), (SHARD, realm, 3 * realm, 5000),
                  (1030000 + realm, 1, 2, 3000), (1040000 + realm, 1, 1, 3000),
                  (SKILL_REROLL, 1, 1, 1000), (APTITUDE_REROLL, 1, 1, 1000), (PET_EGG, 1, 1, 300)]
        prizes += [(rare_books[floor % len(rare_books)], 1, 1, 200)] if floor > 42 else []
        yield dict(Id=floor, MonsterLv=level, NextNum=3 + floor // 15, DropAddValue=1000 + 100 * floor, Reward=cell(prizes))


def tables():
    refining = [10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000]
    return {
        "GradeInfo": grades(),
        "BattleAttrNumber": attribute_numbers(),
        "StateInfo": realms(),
        "PetInfo": (dict(Id=level, UpExp=tidy(200 + 6 * level * level)) for level in LEVELS),
        "AttrQualityValue": (dict(Id=quality, GongFaValue=budget, EquipAttrValue=factor)
                             for quality, (budget, factor) in enumerate(zip(GONG_FA_BUDGET, EQUIPMENT_FACTOR), 1)),
        "EquipMelting": (dict(Id=step, SucRate=chance, AttrAdd=400 * step) for step, chance in enumerate(refining, 1)),
        "MonsterStateInfo": monster_mixes(),
        "MonsterCommonReward": drop_lists(),
        "SkillLevel": (dict(Id=level, Value=500 * (level - 1)) for level in range(1, 11)),
        "SkillQuality": (dict(Id=quality, Value=bonus) for quality, bonus in enumerate(SKILL_BONUS, 1)),
        "SkillEffect": skill_effects(),
        "TowerInfo": tower_floors(),
    }


def main():
    stale = []
    for table, rows in tables().items():
        path = CONFIG / f"{table}.json"
        text = "[\n" + ",\n".join(json.dumps(row, ensure_ascii=False) for row in rows) + "\n]\n"
        if "--check" not in sys.argv:
            path.write_text(text, encoding="utf-8")
        elif not path.exists() or path.read_text(encoding="utf-8") != text:
            stale.append(path.name)
    if stale:
        sys.exit(f"Not what tools/make-tables.py writes: {', '.join(stale)}")


if __name__ == "__main__":
    main()
