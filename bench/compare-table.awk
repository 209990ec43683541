#!/usr/bin/awk -f
# compare.sh's table: lines "program|case|key|value" in, one table out, with
# the ratios to the floor and each goal met or missed. Medians of the rounds
# for times and memory, means for the processor and the wake-ups.
#   -v load=quiet|live -v span=<seconds> -v rounds=<n>
BEGIN { FS = "|" }
{
  k = $1 SUBSEP $2 SUBSEP $3
  if ($3 == "thread") {
    split($4, t, "\t"); tk = $1 SUBSEP $2 SUBSEP t[1]
    if (!(tk in threadSum)) { names[$1, $2] = names[$1, $2] SUBSEP t[1] }
    threadSum[tk] += t[2]; threadN[tk]++
    next
  }
  n[k]++; v[k, n[k]] = $4; sum[k] += $4
}

function median(p, c, key,    k, i, j, m, x, a) {
  k = p SUBSEP c SUBSEP key; m = n[k]
  if (!m) return -1
  for (i = 1; i <= m; i++) a[i] = v[k, i] + 0
  for (i = 2; i <= m; i++) { x = a[i]; for (j = i - 1; j >= 1 && a[j] > x; j--) a[j + 1] = a[j]; a[j + 1] = x }
  return m % 2 ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2
}
function mean(p, c, key,    k) { k = p SUBSEP c SUBSEP key; return n[k] ? sum[k] / n[k] : -1 }
function ratio(a, b) { return b > 0 ? sprintf("%6.2fx", a / b) : "      -" }
function mb(kb) { return kb / 1024 }

function row(label, c,    d, cpu, w, rss, pss, uss, anon) {
  if (!has(c)) return
  d = median("orvik", c, "docked"); cpu = mean("orvik", c, "cpu"); w = mean("orvik", c, "wakeups")
  rss = median("orvik", c, "rss"); pss = median("orvik", c, "pss"); uss = median("orvik", c, "uss")
  anon = median("orvik", c, "anon")
  printf "%-21s %7s %s  %7.4f %s  %6.2f %s  %6.1f %s %+5.1f  %6.1f %s  %6.1f %s  %6.1f %s\n", label,
    d < 0 ? "" : sprintf("%7.1f", d), d < 0 ? "       " : ratio(d, floorDockedAt(c)),
    cpu, ratio(cpu, floorCpu), w, ratio(w, floorWake),
    mb(rss), ratio(rss, floorRss), mb(rss - floorRss), mb(pss), ratio(pss, floorPss), mb(uss), ratio(uss, floorUss),
    mb(anon), ratio(anon, floorAnon)
}

function threads(label, c,    list, i, m, name, tk, line) {
  if (!has(c)) return
  m = split(names["orvik", c], list, SUBSEP); line = ""
  for (i = 2; i <= m; i++) {
    name = list[i]; tk = "orvik" SUBSEP c SUBSEP name
    line = line sprintf("%s%s %.2f", line == "" ? "" : ", ", name, threadSum[tk] / rounds)
  }
  printf "  %-20s %s\n", label ":", line
}

# The wake-ups a set of repeating timers asks for when they tick on one grid
# (multiples of their intervals): the distinct instants a second over a minute.
function asked(intervals,    list, m, i, t, step, hits, any) {
  m = split(intervals, list, " "); hits = 0
  for (t = 1; t <= 60000; t++) {
    any = 0
    for (i = 1; i <= m && !any; i++) { step = list[i] * 1000; if (t % step == 0) any = 1 }
    hits += any
  }
  return hits / 60
}

# The floor's start at the same point of the round as the case's, where one was timed.
function floorDockedAt(c,    m) { m = median("floor", c, "docked"); return m > 0 ? m : floorDocked }

# Whether a case was measured (--rest-only measures the default spices alone).
function has(c) { return n["orvik" SUBSEP c SUBSEP "cpu"] > 0 }
function goal(text, measured, ok) { printf "  %-62s %-24s %s\n", text, measured, ok ? "met" : "NOT met" }

END {
  floorDocked = median("floor", "default", "docked"); floorCpu = mean("floor", "default", "cpu")
  floorWake = mean("floor", "default", "wakeups"); floorRss = median("floor", "default", "rss")
  floorPss = median("floor", "default", "pss"); floorUss = median("floor", "default", "uss")
  floorAnon = median("floor", "default", "anon")
  printf "Orvik beside a bare Qt tray icon: %d round(s), %d s at rest per case, processor %s\n\n", rounds, span, load
  printf "%-21s %15s  %16s  %15s  %20s  %14s  %14s  %14s\n", "", "docked (ms)", "cpu (% of core)", "wake-ups/s", "RSS (MB, +floor)", "PSS (MB)", "USS (MB)", "anon (MB)"
  printf "%-21s %7.1f %7s  %7.4f %7s  %6.2f %7s  %6.1f %13s  %6.1f %7s  %6.1f %7s  %6.1f\n", "floor (bare tray)",
    floorDocked, "", floorCpu, "", floorWake, "", mb(floorRss), "", mb(floorPss), "", mb(floorUss), "", mb(floorAnon)
  row("default spices", "default"); row("after the popover", "popover")
  row("after the dashboard", "dashboard"); row("all ten steeping", "all")

  print "\nwake-ups a second per thread (Orvik, mean of the rounds; the floor's: see its row):"
  threads("default spices", "default"); threads("after the popover", "popover")
  threads("after the dashboard", "dashboard"); threads("all ten steeping", "all")

  # Timers at rest: the clipboard poll 0.5 s, the gauge 1 s, the load timer 15 s;
  # all ten add the battery's 30 s, the sound's 2 s and the window placer's 2 s.
  askDefault = asked("0.5 1 15"); askAll = asked("0.5 1 15 30 2 2")
  d = median("orvik", "default", "docked"); da = median("orvik", "all", "docked")
  rss = median("orvik", "default", "rss"); pop = median("orvik", "popover", "rss")
  dash = median("orvik", "dashboard", "rss"); all = median("orvik", "all", "rss")
  cpu = mean("orvik", "default", "cpu"); w = mean("orvik", "default", "wakeups"); wa = mean("orvik", "all", "wakeups")
  print "\ngoals:"
  goal("docked within 1.2x the floor (default spices)", sprintf("%.2fx", d / floorDocked), d <= 1.2 * floorDocked)
  fa = floorDockedAt("all")
  if (has("all")) goal("docked within 1.2x the floor started there (all ten)", sprintf("%.2fx (floor %.1f ms)", da / fa, fa), da <= 1.2 * fa)
  goal("resident within 15 MB of the floor (default spices)", sprintf("%+.1f MB", mb(rss - floorRss)), rss - floorRss <= 15360)
  # 75.7 MB: what all ten held on 2026-12-19 before the placer's look was batched.
  if (has("all")) goal("resident no more than 75.7 MB with all ten steeping", sprintf("%.1f MB", mb(all)), sprintf("%.1f", mb(all)) + 0 <= 75.7)
  if (has("popover")) goal("after the popover closed, within 10 MB of before it opened", sprintf("%+.1f MB", mb(pop - rss)), pop - rss <= 10240)
  if (has("dashboard")) goal("after the dashboard closed, within 10 MB of before it opened", sprintf("%+.1f MB", mb(dash - pop)), dash - pop <= 10240)
  goal("wake-ups at rest at most 2.6 a second (default spices)", sprintf("%.2f/s", w), w <= 2.6)
  goal(sprintf("wake-ups at rest no more than the timers ask (%.2f/s)", askDefault), sprintf("%.2f/s", w), w <= askDefault + 0.05)
  if (has("all")) goal(sprintf("all ten: wake-ups no more than the timers ask (%.2f/s)", askAll), sprintf("%.2f/s", wa), wa <= askAll + 0.05)
  goal(sprintf("idle processor at most 0.02 %% of a core (over %d s)", span), sprintf("%.4f %%", cpu), cpu <= 0.02)
  if (has("dashboard")) goal("no more processor at rest after the popover and the dashboard", sprintf("%.4f %% / %.4f %%", mean("orvik", "popover", "cpu"), mean("orvik", "dashboard", "cpu")),
    mean("orvik", "popover", "cpu") <= cpu * 1.1 + 0.002 && mean("orvik", "dashboard", "cpu") <= cpu * 1.1 + 0.002)
}
