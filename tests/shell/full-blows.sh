#!/usr/bin/env bash
# Every creature that a weapon can beat, met with that weapon: the creature
# steps onto the player and strikes first, the player strikes back with a
# full blow in his own words, and the eighth round kills the creature. The
# fight lines on message row 20, as the message log writes them, are
# compared for each case of the table.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A continued game: the shipped table with the wandering creatures settled.
# Each case puts the player next to its creature and gives him the weapons.
objects() {
  cat <<'EOF'
"KNIFE",179,5,"SHARP","X","G2",6,3
"CANDLE",161,6,"LIT","X","S6",5,5
"TOWEL",219,5,"LIKE SILK","X","G8",2,15
"LAMP",15,4,"BRIGHT","X","G5",1,20
"DIAMOND",4,7,"LIKE 2 KARROTS","X","S10",10,2
"VAMPIRE",118,7,"BAT","G6_2","G6_2",3,10
"FLASK",23,5,"GOLD","X","ET",8,2
"JAR",163,3,"LIKE A BEE HIVE","X","G6_1",9,18
"HOE",92,3,"RUSTY","X","S9",9,2
"SANDWICH",239,8,"LIKE HAM ON RYE","X","S6",1,3
"MONSTER",1,7,"BLUE DEVIL","G3","G3",3,1
"SWORD",157,5,"MAGICAL","X"," ",0,0
"BEE",232,3,"KILLER BEE","S9","S9",6,15
"SNAKE",21,5,"COPPER HEAD","S10","S10",4,3
"ROSE",244,4,"LIKE A CANDY CANE ROSE","X","S3",7,4
"GOLDKEY",226,7,"LARGE","X","T5",2,19
"SILVERKEY",231,9,"SMALL","X","B6",2,19
"WHEAT",240,5,"NUTRITIOUS","X","S7",10,1
"STAKE",173,5,"WOODEN","X","G11",4,3
"TRIBBLE",155,7,"FUZZY BALL","S3","S3",4,3
"OGER",235,4,"SLIMEY MASS","G6_1","G6_1",3,3
"FLYFLAP",24,7,"KILLS INSECTS","X","WT",9,2
"LOCKET",3,6,"like underworld key","X","T2",10,6
"MORGLUB",2,7,"1/2 PIG & 1/2 BEAR","B6","B6",5,19
"SPIDER",42,7,"BLACK WIDOW","T2","T2",1,6
"EDROID",153,6,"DRAGON","T5","T5",5,15
"CORN",17,4,"CORN COB","X","S5",1,3
"BROADAX",170,7,"DEADLY","X","S11",5,5
"MATCH",186,5,"KITCHEN MATCH","X","S8",9,3
"FALCON",132,6,"ATLANTA FALCON","G9","G9",5,2
EOF
}

printf 'type TESTER\npress ENTER\ntype N\nidle 15\n' > "$work/script.txt"

# creature | its room | the player's cell, next to it | carried, in table
# order (so in this slot order) | its strike | the player's full blow
cases=(
  "MONSTER|G3|4,2|KNIFE|CUT|STABBED"
  "BEE|S9|7,14|FLYFLAP|STUNG|SWATTED"
  "SNAKE|S10|5,4|HOE|BIT|CHOPPED"
  "VAMPIRE|G6_2|4,11|STAKE|BIT|SPIKED"
  "TRIBBLE|S3|5,4|HOE BROADAX|BIT|CLOBBERED"
  "OGER|G6_1|4,4|BROADAX|CLAWED|AXED"
  "FALCON|G9|6,3|KNIFE SWORD|PECKED|CLEAVED"
)
failures=0
for entry in "${cases[@]}"; do
  IFS='|' read -r creature room cell carried strike blow <<<"$entry"
  game="$work/game" && rm -rf "$game" && mkdir "$game"
  {
    printf '0,%s,"%s",0,0,0\r\n' "$cell" "$room"
    objects | while IFS= read -r row; do
      name=${row%%\",*} && name=${name#\"}
      if [[ " $carried " == *" $name "* ]]; then
        IFS=, read -r -a field <<<"$row"
        row="${field[0]},${field[1]},${field[2]},${field[3]},${field[4]},\"MAN\",0,0"
      fi
      printf '%s\r\n' "$row"
    done
  } > "$game/TESTER.FIL"

  expected=""
  for _ in 1 2 3 4; do
    expected+="THE $creature $strike YOU"$'\n'"YOU $blow THE $creature"$'\n'
  done
  expected+="YOU KILLED THE $creature   "

  status=0
  "$program" O --headless --script "$work/script.txt" --dir "$game" --message-log "$work/messages.txt" \
    > /dev/null 2> "$work/err.txt" || status=$?
  fight=$(grep '^[0-9.]* 20 3 ' "$work/messages.txt" | cut -d' ' -f4-)
  if [ "$status" != 0 ]; then
    echo "FAIL $creature: exit $status:"; cat "$work/err.txt"; failures=$((failures + 1))
  elif [ "$fight" != "$expected" ]; then
    echo "FAIL $creature with $carried:"
    diff <(printf '%s\n' "$expected") <(printf '%s\n' "$fight")
    failures=$((failures + 1))
  else
    echo "ok   $creature with $carried"
  fi
done
exit $((failures > 0))
