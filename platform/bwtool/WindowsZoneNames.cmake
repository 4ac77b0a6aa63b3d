# Writes the table from zone names such as "America/New_York" to the names of the zones that Windows keeps,
# from CLDR's windowsZones.xml, and gives each other name of one of those zones, from CLDR's bcp47/timezone.xml,
# the same Windows zone: CLDR's table knows "Asia/Calcutta", for example, but not "Asia/Kolkata".
# Usage: cmake -DZONES=windowsZones.xml -DALIASES=timezone.xml -DOUTPUT=WindowsZoneNames.inc -P this
set(names)

# The Windows zone of a name is in the variable zone_NAME.
macro(add_zone name windows_name)
  if(NOT DEFINED "zone_${name}")
    set("zone_${name}" "${windows_name}")
    list(APPEND names "${name}")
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
  set(known "")
  foreach(name IN LISTS same_zone)
    if(DEFINED "zone_${name}")
      set(known "${zone_${name}}")
      break()
    endif()
  endforeach()
  if(known)
    foreach(name IN LISTS same_zone)
      add_zone("${name}" "${known}")
    endforeach()
  endif()
endforeach()

# Sorted by name, for a binary search.
list(SORT names)
set(body "")
foreach(name IN LISTS names)
  string(APPEND body "    {\"${name}\", \"${zone_${name}}\"},\n")
endforeach()
file(WRITE "${OUTPUT}.tmp" "// Generated from ${ZONES} and ${ALIASES}.\n${body}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
