# Turns the sweep's games into Markdown, and holds them against the targets. A game is a line of tab-separated fields:
# the level's number, its name, the seed, the column of the table and the bot's JSON.

function figure(name) {
    if (!match($5, "\"" name "\":\"?[a-z0-9]+")) return "missing"
    return substr($5, RSTART + length(name) + 3, RLENGTH - length(name) - 3) + 0
}

function expect(target, holds) {
    if (!(target in missed)) targets[++targetCount] = target
    missed[target] += !holds
}

function kindName(tower) {
    tower = tolower(substr(tower, 7))
    gsub("_", " ", tower)
    return tower == "lazer" ? "laser" : tower
}

{
    level = $1; seed = $3; column = $4
    won = $5 ~ /"result":"won"/
    lost = $5 ~ /"result":"lost"/
    name[level] = $2
    waves[level] = figure("waves")
    levels = level
    if (!(seed in isSeed)) seeds[++seedCount] = seed
    isSeed[seed]
    cell[level, column] = cell[level, column] " " (won ? figure("lives") : "w" figure("wave"))

    expect("No game gets stuck or logs an error", (won || lost) && figure("errors") == 0)
    if (column == "idle") expect("`idle` loses every level on easy", lost)
    if (column == "novice-easy" && level <= 2) expect("`novice` wins the first two levels on easy", won)
    if (column == "novice-hard" && level >= 8) expect("`novice` loses from the eighth level on at hard", lost)
    if (column == "easy") expect("`expert` wins three stars on easy", figure("stars") == 3)
    if (column == "medium" || column == "hard") expect("`expert` wins on medium and hard", won)
    if (column == "upgraded") expect("`expert --upgrades` wins on nightmare", won)
    if (column == "nightmare") hurt[seed] += figure("lives") < 20
    if (column == "medium" && figure("ticks") > longest[level]) longest[level] = figure("ticks")
    if (column ~ /^TOWER_/) {
        if (!(column in isKind)) kinds[++kindCount] = column
        isKind[column]
        offered[column, seed]++
        soloWins[column, seed] += won
    }
    if (column == "hard")
        for (rest = $5; match(rest, /TOWER_[A-Z_]+/); rest = substr(rest, RSTART + RLENGTH))
            builtIn[substr(rest, RSTART, RLENGTH), seed]++
}

function printLevels(    level, i, columnCount, columns) {
    print "| | level | waves | minutes | `idle` easy | `novice` easy | `novice` hard " \
          "| `expert` easy | medium | hard | nightmare | with `--upgrades` |"
    print "|--:|---|--:|--:|---|---|---|---|---|---|---|---|"
    columnCount = split("idle novice-easy novice-hard easy medium hard nightmare upgraded", columns, " ")
    for (level = 1; level <= levels; level++) {
        printf "| %d | %s | %d | %.1f |", level, name[level], waves[level], longest[level] / 50 / 60
        for (i = 1; i <= columnCount; i++) printf "%s |", cell[level, columns[i]]
        print ""
    }
}

function printKinds(    i, j, kind, seed, wins, built) {
    print "\n| on hard | levels that offer it | won with `--only` | built in, unrestricted |"
    print "|---|--:|---|---|"
    for (i = 1; i <= kindCount; i++) {
        kind = kinds[i]
        wins = built = ""
        for (j = 1; j <= seedCount; j++) {
            seed = seeds[j]
            wins = wins " " soloWins[kind, seed]
            built = built " " builtIn[kind, seed] + 0
            expect("No kind alone wins more than two thirds of its levels on hard",
                   3 * soloWins[kind, seed] <= 2 * offered[kind, seed])
            expect("`expert` builds every kind somewhere", builtIn[kind, seed] > 0)
        }
        printf "| %s | %d |%s |%s |\n", kindName(kind), offered[kind, seed], wins, built
    }
}

END {
    printLevels()
    printKinds()
    for (i = 1; i <= seedCount; i++)
        expect("Without upgrades, `expert` loses lives on at least half the levels on nightmare",
               2 * hurt[seeds[i]] >= levels)

    print "\n| target | |\n|---|---|"
    for (i = 1; i <= targetCount; i++) {
        printf "| %s | %s |\n", targets[i], missed[targets[i]] ? "**missed " missed[targets[i]] " times**" : "met"
        failed += missed[targets[i]]
    }
    exit failed > 0
}
