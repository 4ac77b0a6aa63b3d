# Shared by compare-xml and bench, after common.sh: runs the XML programs of tests/platform, once built, on Linux
# and, under Wine, on Windows, and sets their times side by side. Call these within with_wine.

XML_LIMIT=300  # seconds for each program

# limited OUTPUT COMMAND...: runs COMMAND under the time limit, its output, with Windows' line ends taken out, in
# OUTPUT, and says so when it does not end with success, such as after a crash once its output was written.
limited() {
    local output=$1 status=0
    shift
    timeout "$XML_LIMIT" "$@" >"$output.crlf" || status=$?
    tr -d '\r' <"$output.crlf" >"$output" && rm "$output.crlf"
    ((status != 124)) || echo "$* ran for more than $XML_LIMIT s" >&2
    ((status == 0 || status == 124)) || echo "$* ended with status $status" >&2
    return "$status"
}

# xml_rounds RESULTS ROUNDS PROGRAM [ARGUMENT...]: runs PROGRAM on each platform, ROUNDS times in turn, so that a
# spell in which the machine is busy slows both, its output in RESULTS/PLATFORM.PROGRAM.ROUND. Fails with the
# highest status of all the runs.
xml_rounds() {
    local results=$1 rounds=$2 program=$3 round side status=0 ran
    shift 3
    for ((round = 1; round <= rounds; ++round)); do
        for side in linux windows; do
            local command=(build/release/tests/platform/"$program")
            [[ $side == linux ]] || command=(build/windows/wine-run build/windows/bin/"$program".exe)
            ran=0
            limited "$results/$side.$program.$round" "${command[@]}" "$@" || ran=$?
            ((ran <= status)) || status=$ran
        done
    done
    return "$status"
}

# xml_ratios HEADING OUTPUT...: prints, as a Markdown table under HEADING, how many times as long as on Linux each
# document or work that the outputs of xml_rounds time takes on Windows, each the shortest of its times on that
# platform: a shape at its larger size, a file, or a work. Fails if one was not timed on Windows.
xml_ratios() {
    local heading=$1
    shift
    awk -v heading="$heading" -v figure='^[0-9.]+$' '
        FNR == 1 { side = FILENAME ~ /(^|\/)windows\.[^\/]*$/ ? 2 : 1 }
        $1 !~ figure { next }
        {
            # A shape: five figures, then its name. A file or a work: its time, then its name.
            shape = NF >= 6 && $2 ~ figure && $3 ~ figure && $4 ~ figure && $5 ~ figure
            first = shape ? 6 : 2
            name = $first
            for (i = first + 1; i <= NF; ++i) name = name " " $i
            sub(/.*\//, "", name)
            sub(/: grows too fast$/, "", name)
            time = shape ? $3 : $1
            if (!((side, name) in ms)) {
                ms[side, name] = time
                if (side == 1) names[++count] = name
            } else if (time < ms[side, name]) {
                ms[side, name] = time
            }
        }
        END {
            print "| " heading " | Linux, ms | Wine, ms | Times as long on Wine |\n|---|--:|--:|--:|"
            for (i = 1; i <= count; ++i) {
                name = names[i]
                if ((2, name) in ms) {
                    printf "| %s | %.2f | %.2f | %.2f |\n", name, ms[1, name], ms[2, name], ms[2, name] / ms[1, name]
                } else {
                    printf "| %s | %.2f | not timed | |\n", name, ms[1, name]
                    failed = 1
                }
            }
            if (failed) print "A document was not timed on Windows"
            exit failed
        }' "$@"
}
