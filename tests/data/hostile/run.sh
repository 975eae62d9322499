#!/usr/bin/env bash
# Starts the game on data folders a hostile user, a clumsy hand or a failing
# machine could leave, and plays a battle on each (tests/data/hostile/battle.tw,
# the bot driving). Every case must end the script (status 0: no crash, no hang,
# nothing shown out of range), and what cannot be read must be left as it was.
#   run.sh TANKWAVES WORK [CASE...]
set -uo pipefail
tankwaves=$1
work=$2
shift 2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

save=UserData.xml
prefs=preferences.xml
attr() { printf '<?xml version="1.0"?><UserData><player_attribute>%s</player_attribute></UserData>' "$1"; }
user() { printf '<?xml version="1.0"?><UserData>%s</UserData>' "$1"; }
passed() { user "<max_passed_level_id>$1</max_passed_level_id><max_passed_sub_level_id>$2</max_passed_sub_level_id>"; }
pref() { printf '<?xml version="1.0"?><preferences><%s key="%s" value="%s"/></preferences>' "$1" "$2" "$3"; }

# name | file | how it is made | text | what must hold afterwards | what the log must say
#   made: text (the text), fifo, folder, loop (a link to itself), zero (a link to
#   /dev/zero), huge (2 MiB of text), locked (the text, mode 000; skipped as root)
#   after: kept (the file unchanged), nosave (no save file written), cleaned (no
#   temporary left)
cases=(
  "negative_level|$save|text|$(attr '<armorLevel>-5</armorLevel>')||save file: armorLevel -5 is not between 0 and 15"
  "level_without_row|$save|text|$(attr '<moveSpeedLevel>99</moveSpeedLevel><moveSpeed>1e30</moveSpeed>')||moveSpeed 1e\+30 is not between"
  "speed_not_a_number|$save|text|$(attr '<moveSpeedLevel>99</moveSpeedLevel><moveSpeed>NaN</moveSpeed>')|"
  "speed_infinite|$save|text|$(attr '<moveSpeedLevel>99</moveSpeedLevel><moveSpeed>INF</moveSpeed>')|"
  "speed_far|$save|text|$(attr '<moveSpeedLevel>99</moveSpeedLevel><moveSpeed>1e6</moveSpeed>')|"
  "every_level_huge|$save|text|$(attr '<propsAdsorptionLevel>2147483647</propsAdsorptionLevel><moveSpeedLevel>2147483647</moveSpeedLevel><turretSpeedLevel>2147483647</turretSpeedLevel><armorLevel>2147483647</armorLevel><weaponsLevel>2147483647</weaponsLevel><attackSpeedLevel>2147483647</attackSpeedLevel><attackSpeed>0</attackSpeed>')|"
  "every_level_lowest|$save|text|$(attr '<propsAdsorptionLevel>-2147483648</propsAdsorptionLevel><moveSpeedLevel>-2147483648</moveSpeedLevel><turretSpeedLevel>-1</turretSpeedLevel><armorLevel>-1</armorLevel><weaponsLevel>-1</weaponsLevel><attackSpeedLevel>-1</attackSpeedLevel><armor>-1e30</armor>')|"
  "gold_minus_one|$save|text|$(user '<player_gold_num>-1</player_gold_num>')||player_gold_num -1 is not between 0"
  "gold_lowest|$save|text|$(user '<player_gold_num>-2147483648</player_gold_num>')|"
  "prop_count_negative|$save|text|$(user '<user_props_list><UserProp><prop_id>11</prop_id><num>-5</num><ratio>1e38</ratio></UserProp></user_props_list>')|"
  "volumes_too_loud|$save|text|$(user '<user_setting><sound_volume>100</sound_volume><music_volume>1e38</music_volume></user_setting>')|"
  "volumes_negative|$save|text|$(user '<user_setting><sound_volume>-1</sound_volume><music_volume>NaN</music_volume></user_setting>')|"
  "passed_negative|$save|text|$(passed -1 -1)|"
  "passed_sub_level_without_level|$save|text|$(passed 0 5)||max_passed_sub_level_id 5 is not between 0 and 0"
  "passed_sub_level_negative|$save|text|$(passed 1 -7)|"
  "passed_largest|$save|text|$(passed 2147483647 2147483647)|"
  "stars_too_many|$save|text|$(user '<user_levels_info><passed_levels><UserLevelInfo><level_id>1</level_id><passed_sub_levels><UserSubLevelInfo><level_id>1</level_id><sub_level_id>1</sub_level_id><stars>99</stars></UserSubLevelInfo></passed_sub_levels></UserLevelInfo></passed_levels></user_levels_info>')|"
  "save_empty|$save|text||"
  "save_cut|$save|text|<UserData><player_gold_num>5|"
  "save_pipe|$save|fifo||kept|is no regular file"
  "save_folder|$save|folder||"
  "save_link_loop|$save|loop||kept|Too many levels of symbolic links"
  "save_endless_device|$save|zero||kept"
  "save_huge|$save|huge||"
  "save_no_permission|$save|locked|$(user '<player_gold_num>77</player_gold_num>')|kept"
  "prefs_pipe|$prefs|fifo||kept"
  "prefs_endless_device|$prefs|zero||kept"
  "prefs_link_loop|$prefs|loop||kept"
  "prefs_folder|$prefs|folder||"
  "prefs_huge|$prefs|huge||"
  "prefs_sound_too_loud|$prefs|text|$(pref float SoundOn 100)||preferences: SoundOn 100 is not between 0 and 1"
  "prefs_music_not_a_number|$prefs|text|$(pref float MusicOn nan)|"
  "prefs_music_negative|$prefs|text|$(pref float MusicOn -1)|"
  "prefs_level_slider_huge|$prefs|text|$(pref float MusicLevel 1e38)|"
  "prefs_joystick_zero|$prefs|text|$(pref string JoyRadius 0)||preferences: JoyRadius 0 is not between 10 and 400"
  "prefs_joystick_huge|$prefs|text|$(pref string JoyScaleBG 1e9)|"
  "prefs_joystick_negative|$prefs|text|$(pref string JoyScaleTouch -100)|"
  "prefs_double_click_zero|$prefs|text|$(pref string DoubleClick 0)|"
  "prefs_ad_counters|$prefs|text|<?xml version=\"1.0\"?><preferences><float key=\"AdPlaySeconds\" value=\"inf\"/><int key=\"AdVideosToday\" value=\"-5\"/><float key=\"AdLastVideo\" value=\"-1e30\"/></preferences>|"
  "lock_is_a_folder|instance.lock|folder||nosave|plays without saving anything there"
  "lock_is_a_link_loop|instance.lock|loop||nosave"
  "temporary_left_behind|$save.tmp-999999999|text|<UserData|cleaned|left by a game that stopped while saving"
)

make_file() {  # path how text
  case $2 in
    text) printf '%s' "$3" > "$1" ;;
    fifo) mkfifo "$1" ;;
    folder) mkdir "$1" ;;
    loop) ln -s "$(basename "$1")" "$1" ;;
    zero) ln -s /dev/zero "$1" ;;
    huge) head -c $((2 << 20)) /dev/zero | tr '\0' x > "$1" ;;
    locked) printf '%s' "$3" > "$1" && chmod 000 "$1" ;;
  esac
}

# What a file is now: its listing and, when it is a file that can be read, its bytes' sum.
state_of() {
  ls -l "$1" 2>/dev/null
  [ -f "$1" ] && [ -r "$1" ] && md5sum < "$1"
}

failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name file how text after says <<< "$entry"
  if (($#)) && [[ " $* " != *" $name "* ]]; then continue; fi
  if [ "$how" = locked ] && [ "$(id -u)" = 0 ]; then continue; fi  # root reads it anyway
  data="$work/$name"
  rm -rf "$data" && mkdir -p "$data"
  make_file "$data/$file" "$how" "$text"
  before=$(state_of "$data/$file")
  # --verbose: some of what the game says of a cleaned folder are info lines.
  out=$(timeout 120 "$tankwaves" --headless --verbose --autopilot --seed 1 --data-dir "$data" --script "$here/battle.tw" 2>&1)
  status=$?
  problem=
  if [ "$status" != 0 ]; then problem="ended with status $status"; fi
  after_state=$(state_of "$data/$file")
  if [ -n "$says" ] && ! grep -Eq -- "$says" <<< "$out"; then problem+=" the log does not say \"$says\""; fi
  case $after in
    kept) [ "$before" = "$after_state" ] || problem+=" $file was changed" ;;
    nosave) [ ! -e "$data/$save" ] || problem+=" a game that holds no lock wrote $save" ;;
    cleaned) [ ! -e "$data/$file" ] || problem+=" $file was not removed" ;;
  esac
  if [ -n "$problem" ]; then
    echo "FAILED $name:$problem"
    echo "$out" | tail -30
    failed=1
  else
    echo "ok $name"
  fi
  [ "$how" = locked ] && chmod 600 "$data/$file"
done
exit $failed
