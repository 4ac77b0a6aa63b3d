# Writes the table from zone names such as "America/New_York" to the names of the zones that Windows keeps.
# CLDR's windowsZones.xml gives most names their Windows zone, and its bcp47/timezone.xml gives each other name of
# one of those zones the same: CLDR's table knows "Asia/Calcutta", for example, but not "Asia/Kolkata". The tz
# database, whose files Linux reads, has names that this CLDR lacks. Such a name takes the Windows zone of a name
# that the database links with it, as "Europe/Kyiv" takes that of "Europe/Kiev"; else that of the first zone, by
# name, whose clocks have kept the same offsets as its own since 2000, as zdump reads them from the database's
# files, as "EET" takes that of "Asia/Nicosia"; else the one that the table at the end gives it. The database
# has also given some names that CLDR puts in one Windows zone clocks of their own, as "America/Ojinaga" keeps
# Chicago's while the rest of its Windows zone keep Denver's. So each Windows zone's names are compared by the
# clocks that the database gives them from 2026 on, and where they differ, those that have kept theirs the
# longest keep the zone, and the others take a zone whose names all keep their clocks, or else the one that the
# table at the end gives them.
# Usage: cmake -DZONES=windowsZones.xml -DALIASES=timezone.xml -DTZDATA=tzdata.zi -DZDUMP=zdump
#   -DOUTPUT=WindowsZoneNames.inc -P this
set(names)

# The Windows zone of a name is in the variable zone_NAME.
macro(add_zone name windows_name)
  if(NOT DEFINED "zone_${name}")
    set("zone_${name}" "${windows_name}")
    list(APPEND names "${name}")
  endif()
endmacro()

# Gives every name in the list `same_zone` the Windows zone of the first of them that has one.
macro(share_zone same_zone)
  set(known "")
  foreach(name IN LISTS ${same_zone})
    if(DEFINED "zone_${name}")
      set(known "${zone_${name}}")
      break()
    endif()
  endforeach()
  if(known)
    foreach(name IN LISTS ${same_zone})
      add_zone("${name}" "${known}")
    endforeach()
  endif()
endmacro()

# Both files are read as UTF-8: otherwise file(STRINGS) splits a line at each byte outside ASCII, and a line
# whose description holds one, such as "Nuuk (Godthåb)", would lose its names.
file(STRINGS "${ZONES}" lines ENCODING UTF-8 REGEX "<mapZone ")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "other=\"([A-Za-z0-9 .()+-]+)\"")
    message(FATAL_ERROR "Unexpected Windows zone in ${ZONES}: ${line}")
  endif()
  set(windows_name "${CMAKE_MATCH_1}")
  if(NOT line MATCHES "type=\"([A-Za-z0-9/_+ -]+)\"")
    message(FATAL_ERROR "Unexpected zone names in ${ZONES}: ${line}")
  endif()
  # A name that several territories list maps to the same zone each time; the first one counts.
  string(REPLACE " " ";" zone_names "${CMAKE_MATCH_1}")
  foreach(name IN LISTS zone_names)
    add_zone("${name}" "${windows_name}")
  endforeach()
endforeach()
if(NOT names)
  message(FATAL_ERROR "No zones in ${ZONES}")
endif()

file(STRINGS "${ALIASES}" lines ENCODING UTF-8 REGEX "<type name=\"[a-z0-9]+\".* alias=\"")
foreach(line IN LISTS lines)
  if(NOT line MATCHES " alias=\"([A-Za-z0-9/_+ -]+)\"")
    message(FATAL_ERROR "Unexpected zone names in ${ALIASES}: ${line}")
  endif()
  string(REPLACE " " ";" same_zone "${CMAKE_MATCH_1}")
  share_zone(same_zone)
endforeach()

# The tz database's zones, from its lines "Z NAME ...", and the names of each: names_ZONE lists the zone and the
# names that lines "L ZONE NAME" link to it.
file(STRINGS "${TZDATA}" lines REGEX "^[ZL] ")
set(tz_zones)
foreach(line IN LISTS lines)
  if(line MATCHES "^Z ([^ ]+)")
    list(APPEND tz_zones "${CMAKE_MATCH_1}")
    list(APPEND "names_${CMAKE_MATCH_1}" "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^L ([^ ]+) ([^ ]+)")
    list(APPEND "names_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
  endif()
endforeach()
if(NOT tz_zones)
  message(FATAL_ERROR "No zones in ${TZDATA}")
endif()
list(SORT tz_zones)
set(lacking)
foreach(zone IN LISTS tz_zones)
  share_zone("names_${zone}")
  if(NOT DEFINED "zone_${zone}")
    list(APPEND lacking "${zone}")
  endif()
endforeach()

# The clocks of each zone from 2000 to 2040, as zdump lists them: the offset at the start, then the local time
# and the offset of each change, such as "2000-03-26<TAB>04<TAB>+03". What else it prints, the names of the
# times and whether they are daylight time, Windows does not keep. For the zone ZONE, hash_ZONE is the hash of
# that list, and every name of the zone gets later_NAME, the hash of the list from 2026 on, which starts with the
# offset in force then, and settled_NAME, the year since which the zone has changed its clocks alike each year:
# the year after the last one before 2026 whose changes, each as its local time and the offset after it, are not
# those of 2026. A zone that keeps one offset has kept it since the year after its last change, and a zone
# unchanged since 2000 counts from 2000.
set(first_later_year 2026)
function(read_clocks zone)
  set(clocks "")
  set(later "")
  foreach(line IN LISTS ARGN)
    if(NOT line MATCHES "^(-|([0-9]+)-[0-9]+-[0-9]+)\t([^\t]+)\t([^\t]+)")
      message(FATAL_ERROR "Unexpected line of ${ZDUMP} -i for ${zone}: ${line}")
    endif()
    set(year "${CMAKE_MATCH_2}")
    set(change "${CMAKE_MATCH_1}\t${CMAKE_MATCH_3}\t${CMAKE_MATCH_4}\n")
    string(APPEND clocks "${change}")
    if(year STREQUAL "" OR year LESS first_later_year)
      set(offset "${CMAKE_MATCH_4}")
    else()
      string(APPEND later "${change}")
    endif()
    if(NOT year STREQUAL "")
      string(APPEND "changes_${year}" "${CMAKE_MATCH_3}\t${CMAKE_MATCH_4}\n")
    endif()
  endforeach()
  set(settled 2000)
  foreach(year RANGE 2000 ${first_later_year})
    if(NOT "${changes_${year}}" STREQUAL "${changes_${first_later_year}}")
      math(EXPR settled "${year} + 1")
    endif()
  endforeach()
  string(SHA1 hash "${clocks}")
  set("hash_${zone}" "${hash}" PARENT_SCOPE)
  string(SHA1 hash "-\t-\t${offset}\n${later}")
  foreach(name IN LISTS "names_${zone}")
    set("later_${name}" "${hash}" PARENT_SCOPE)
    set("settled_${name}" "${settled}" PARENT_SCOPE)
  endforeach()
endfunction()

cmake_path(GET TZDATA PARENT_PATH tzdir)
set(ENV{TZDIR} "${tzdir}")
execute_process(COMMAND "${ZDUMP}" -i -c 2000,2040 ${tz_zones} OUTPUT_VARIABLE listed COMMAND_ERROR_IS_FATAL ANY)
# A zone's list begins with a line TZ="ZONE", and an empty line comes before it.
string(STRIP "${listed}" listed)
string(REPLACE "\n\n" ";" listed "${listed}")
foreach(zone_clocks IN LISTS listed)
  string(REPLACE "\n" ";" lines "${zone_clocks}")
  list(POP_FRONT lines heading)
  if(NOT heading MATCHES "^TZ=\"(.+)\"$")
    message(FATAL_ERROR "Unexpected line of ${ZDUMP} -i: ${heading}")
  endif()
  read_clocks("${CMAKE_MATCH_1}" ${lines})
endforeach()

# A zone that lacks a Windows zone takes that of the first zone with one whose clocks since 2000 are the same,
# which the variable clocks_HASH names.
foreach(zone IN LISTS tz_zones)
  if(DEFINED "zone_${zone}" AND NOT DEFINED "clocks_${hash_${zone}}")
    set("clocks_${hash_${zone}}" "${zone}")
  endif()
endforeach()
foreach(zone IN LISTS lacking)
  set(alike "${clocks_${hash_${zone}}}")
  if(alike)
    add_zone("${zone}" "${zone_${alike}}")
    share_zone("names_${zone}")
  endif()
endforeach()

# Windows keeps one set of clocks for each of its zones, while the tz database has moved some of the names that
# CLDR gives one zone to other clocks. The names of each Windows zone are grouped by their clocks from 2026 on:
# names_of_ZONE_HASH holds those of later_NAME HASH, and settled_of_ZONE_HASH the year since which all of them have
# kept those clocks. The group of a zone that has kept its clocks the longest, alone, keeps the zone, since the
# system's data for the zone, old or new, keeps those clocks; where no group has kept them longer than the others,
# the zone's clocks are in doubt and every group moves. A group that moves takes the zone, among those whose names
# all keep its clocks, that they have kept the longest; of two alike, that of the first zone by name. Where there
# is none, the group stays, and the table at the end gives it its zone.
set(windows_zones)
foreach(name IN LISTS names)
  if(DEFINED "later_${name}")
    set(windows_zone "${zone_${name}}")
    set(group "${windows_zone}_${later_${name}}")
    list(APPEND windows_zones "${windows_zone}")
    list(APPEND "clocks_of_${windows_zone}" "${later_${name}}")
    list(APPEND "names_of_${group}" "${name}")
    if(NOT "${settled_of_${group}}" GREATER "${settled_${name}}")
      set("settled_of_${group}" "${settled_${name}}")
    endif()
  endif()
endforeach()
list(REMOVE_DUPLICATES windows_zones)
set(moving)
foreach(windows_zone IN LISTS windows_zones)
  list(REMOVE_DUPLICATES "clocks_of_${windows_zone}")
  list(LENGTH "clocks_of_${windows_zone}" kinds)
  if(kinds GREATER 1)
    # The groups that have kept their clocks the longest; one of them alone keeps the zone.
    set(earliest "")
    foreach(clocks IN LISTS "clocks_of_${windows_zone}")
      set(settled "${settled_of_${windows_zone}_${clocks}}")
      if(earliest STREQUAL "" OR settled LESS earliest)
        set(earliest "${settled}")
        set(keepers "${clocks}")
      elseif(settled EQUAL earliest)
        list(APPEND keepers "${clocks}")
      endif()
    endforeach()
    list(LENGTH keepers kept)
    foreach(clocks IN LISTS "clocks_of_${windows_zone}")
      if(NOT (kept EQUAL 1 AND clocks STREQUAL keepers))
        list(APPEND moving "${windows_zone}_${clocks}")
      endif()
    endforeach()
  endif()
endforeach()
foreach(group IN LISTS moving)
  list(GET "names_of_${group}" 0 name)
  set(clocks "${later_${name}}")
  set(chosen "")
  foreach(zone IN LISTS tz_zones)
    set(windows_zone "${zone_${zone}}")
    if(windows_zone AND "${clocks_of_${windows_zone}}" STREQUAL clocks)
      set(settled "${settled_of_${windows_zone}_${clocks}}")
      if(chosen STREQUAL "" OR settled LESS chosen_settled)
        set(chosen "${windows_zone}")
        set(chosen_settled "${settled}")
      endif()
    endif()
  endforeach()
  if(chosen)
    foreach(name IN LISTS "names_of_${group}")
      set("zone_${name}" "${chosen}")
    endforeach()
  endif()
endforeach()

# The names that nothing above gives a Windows zone that keeps their clocks, each with the reason for the one that
# it takes here. The tests of this table list those that no Windows zone serves, and the Windows zones whose names
# keep different clocks.
macro(choose_zone name windows_name)
  add_zone("${name}" "${windows_name}")
  set("zone_${name}" "${windows_name}")
endmacro()
# Denver's clocks since 2010, but for a month of 2022 at six hours behind UTC; Mexico's before 2010.
choose_zone("America/Ciudad_Juarez" "Mountain Standard Time")
# Three hours behind UTC all year since 20 March 2025, as Punta Arenas; before, Santiago's clocks.
choose_zone("America/Coyhaique" "Magallanes Standard Time")

# Sorted by name, for a binary search.
list(SORT names)
set(body "")
foreach(name IN LISTS names)
  string(APPEND body "    {\"${name}\", \"${zone_${name}}\"},\n")
endforeach()
file(WRITE "${OUTPUT}.tmp" "// Generated from ${ZONES}, ${ALIASES}, ${TZDATA} and the files beside it.\n${body}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
