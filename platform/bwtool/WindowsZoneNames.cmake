# Writes the table from zone names such as "America/New_York" to the names of the zones that Windows keeps.
# CLDR's windowsZones.xml gives most names their Windows zone, and its bcp47/timezone.xml gives each other name of
# one of those zones the same: CLDR's table knows "Asia/Calcutta", for example, but not "Asia/Kolkata". The tz
# database, whose files Linux reads, has names that this CLDR lacks. Such a name takes the Windows zone of a name
# that the database links with it, as "Europe/Kyiv" takes that of "Europe/Kiev"; else that of the first zone, by
# name, whose clocks have kept the same offsets as its own since 2000, as zdump reads them from the database's
# files, as "EET" takes that of "Asia/Nicosia"; else the one that the table at the end gives it.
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
# times and whether they are daylight time, Windows does not keep. A zone that lacks a Windows zone takes that of
# the first zone with one whose list is the same, which the variable clocks_HASH names.
if(lacking)
  cmake_path(GET TZDATA PARENT_PATH tzdir)
  set(ENV{TZDIR} "${tzdir}")
  execute_process(COMMAND "${ZDUMP}" -i -c 2000,2040 ${tz_zones} OUTPUT_VARIABLE listed COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" listed "${listed}")
  # A line that begins a zone's list ends the one before it.
  list(APPEND listed "TZ=\"\"")
  set(zone "")
  foreach(line IN LISTS listed)
    if(line MATCHES "^TZ=\"(.*)\"$")
      if(NOT zone STREQUAL "")
        string(SHA1 hash "${clocks}")
        if(DEFINED "zone_${zone}" AND NOT DEFINED "clocks_${hash}")
          set("clocks_${hash}" "${zone}")
        endif()
        set("hash_${zone}" "${hash}")
      endif()
      set(zone "${CMAKE_MATCH_1}")
      set(clocks "")
    elseif(line MATCHES "^([^\t]+\t[^\t]+\t[^\t]+)")
      string(APPEND clocks "${CMAKE_MATCH_1}\n")
    elseif(NOT line STREQUAL "")
      message(FATAL_ERROR "Unexpected line of ${ZDUMP} -i: ${line}")
    endif()
  endforeach()
  foreach(zone IN LISTS lacking)
    set(alike "${clocks_${hash_${zone}}}")
    if(alike)
      add_zone("${zone}" "${zone_${alike}}")
      share_zone("names_${zone}")
    endif()
  endforeach()
endif()

# The names that nothing above gives a Windows zone, each with the reason for the one that it takes here. The
# test of this table lists those that no Windows zone serves.
# Denver's clocks since 2010, but for a month of 2022 at six hours behind UTC; Mexico's before 2010.
add_zone("America/Ciudad_Juarez" "Mountain Standard Time")
# Three hours behind UTC all year since 20 March 2025, as Punta Arenas; before, Santiago's clocks.
add_zone("America/Coyhaique" "Magallanes Standard Time")

# Sorted by name, for a binary search.
list(SORT names)
set(body "")
foreach(name IN LISTS names)
  string(APPEND body "    {\"${name}\", \"${zone_${name}}\"},\n")
endforeach()
file(WRITE "${OUTPUT}.tmp" "// Generated from ${ZONES}, ${ALIASES}, ${TZDATA} and the files beside it.\n${body}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
