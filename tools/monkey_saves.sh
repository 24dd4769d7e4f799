#!/usr/bin/env bash
# Writes the hostile saves of the monkey matrix into OUT_DIR, as driver scripts of `set` lines:
#   hostile_negative  every key negative (-1, or the lowest int)
#   hostile_huge      every key at the top of its range (INT_MAX, the largest float, infinity,
#                     NaN, a text of thousands of characters)
#   hostile_types     every key written with a type its readers do not expect
#   hostile_names     names that exist nowhere (fighters, shorts, skins, scenes) and numbers just
#                     outside every table (stages, arenas, slots, styles)
# The keys come from the sources (every declared key) and from the roster (the per-fighter keys),
# so a new key is covered without touching this file.
# tools/monkey_saves.sh OUT_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: tools/monkey_saves.sh OUT_DIR}
mkdir -p "$out"

# "int NAME", "float NAME" and "text NAME" lines.
declared() {
  grep -rhoE 'eng::(Int|Float|Text)Key [A-Za-z0-9_]+\{"[^"]+"\}' src |
    sed -E 's/eng::(Int|Float|Text)Key [A-Za-z0-9_]+\{"([^"]+)"\}/\1 \2/' |
    sed -e 's/^Int/int/' -e 's/^Float/float/' -e 's/^Text/text/'
}
built() {
  local n s
  for n in 0 1 2 3 4 5 6 7 8 9 10 11 20 21; do
    echo "int CoachCareer$n"
    echo "int FirstTimeStage$n"
    echo "int StandUpChallangeStage$n"
    echo "int PlayerSpecialAttack$n"
    echo "int AWARDCLOTH$n"
    echo "int PlayOffsWinner$n"
    echo "int TournamentStartSetup$n"
    echo "int TournamentStartStage2$n"
    echo "text TournamentEnemys$n"
    echo "int Enemy""SpecialAttack$n"
    echo "int Player1SpecialAttack$n"
  done
  for s in Enemy Player1; do
    for n in CountryName Name Surname Age Cloth Skin HairColor BeardColor; do echo "text $s$n"; done
    for n in Definition Hair Beard MeshInt SpecialAttackLength StandardStyle BoxerStyle \
      KickBoxerStyle MaoThaiStyle; do echo "int $s$n"; done
    for n in Height Fat Muscle Slim Health Stamina Power Speed Defense TotalStrength ShortLength \
      PunchesOrKicks; do echo "float $s$n"; done
  done
  # The per-fighter keys: the user's surname as the journeys write it, and every roster fighter.
  for s in Brenner $(grep -o '"surname": *"[^"]*"' assets/roster.json | sed 's/.*"\([^"]*\)"$/\1/'); do
    echo "int League${s}Wins"
    echo "int League${s}Looses"
    echo "int League${s}KOs"
    echo "int League${s}Points"
    echo "int ${s}PermanentBoost"
    echo "int ${s}Store"
  done
  # Owned shorts.
  for n in MT1 MT5 MT12 MT63 MT65 XMASCloth2 Cloth1; do echo "int $n"; done
}

keys=$(
  declared
  built
)
keys=$(sort -u -k2,2 <<<"$keys")

long=$(printf 'W%.0s' $(seq 1 3000))$(printf '洪%.0s' $(seq 1 500))
{
  echo "# Every key negative."
  i=0
  while read -r type name; do
    i=$((i + 1))
    case $type in
      int) [ $((i % 2)) = 0 ] && echo "set int $name -1" || echo "set int $name -2147483648" ;;
      float) [ $((i % 2)) = 0 ] && echo "set float $name -1" || echo "set float $name -3.4e38" ;;
      text) echo "set text $name -1" ;;
    esac
  done <<<"$keys"
} >"$out/hostile_negative.play"
{
  echo "# Every key at the top of its range."
  i=0
  while read -r type name; do
    i=$((i + 1))
    case $type in
      int) echo "set int $name 2147483647" ;;
      float) case $((i % 3)) in
          0) echo "set float $name 3.4e38" ;;
          1) echo "set float $name inf" ;;
          2) echo "set float $name nan" ;;
        esac ;;
      text) echo "set text $name $long" ;;
    esac
  done <<<"$keys"
} >"$out/hostile_huge.play"
{
  echo "# Every key written with a type its readers do not expect."
  i=0
  while read -r type name; do
    i=$((i + 1))
    case $type in
      int) [ $((i % 2)) = 0 ] && echo "set text $name 12abc" || echo "set float $name 2.5" ;;
      float) [ $((i % 2)) = 0 ] && echo "set text $name 1.5x" || echo "set int $name 7" ;;
      text) [ $((i % 2)) = 0 ] && echo "set int $name 7" || echo "set float $name 1.5" ;;
    esac
  done <<<"$keys"
} >"$out/hostile_types.play"
{
  echo "# Names that exist nowhere, numbers just outside every table."
  i=0
  while read -r type name; do
    i=$((i + 1))
    case $type in
      int) [ $((i % 2)) = 0 ] && echo "set int $name 99" || echo "set int $name 1001" ;;
      text) [ $((i % 2)) = 0 ] && echo "set text $name Nosuchname" || echo "set text $name ../../x" ;;
    esac
  done <<<"$keys"
  # The keys whose values name things, with values just past the last one.
  cat <<'EOF'
set int FirstTime 1
set int CareerStage 141
set int Arena 7
set int LastScene 77
set int Skins 8
set int Normals 5
set int Tattoos 8
set int HairStyle 40
set int BeardStyle 40
set int PlayerFightinStyleSawp 4
set int TournamentChoose 4
set int PlayOFFStage 4
set int TournamentStage 4
set int GameDays 16
set int LeaguePlayer 999
set int TOURNAMENTPLAYER 999
set int StandUpPlayer 999
set int YourFighter 999
set int PlayerSpecialAttackLength 40
set text LastMenuScene NoSuchScene
set text Cloth NoSuchShorts
set text LeagueEnemy Nobody
set text Player1Surname Nobody
set text EnemySurname Nobody
set text EnemySkin NoSuchSkin
set text EnemyCloth NoSuchShorts
set text TournamentVS Nobody
EOF
} >"$out/hostile_names.play"
