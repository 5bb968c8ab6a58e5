# How much longer than on an idle machine things may take now, in hundredths: the
# runnable tasks per core (the larger of the last minute's average and the count at
# this moment), at least 1, times VELMO_TIME_SCALE (a sanitizer build's tests set
# it); at most 20 times. Sourced by display_lib.bash and the web page test.
time_factor() {
  awk -v cores="$(nproc)" -v scale="${VELMO_TIME_SCALE:-1}" '
    FNR == NR { load = $1; next }
    /^procs_running/ { running = $2 }
    END {
      busy = (load > running ? load : running) / cores
      f = (busy > 1 ? busy : 1) * scale
      printf "%d\n", (f > 20 ? 20 : f) * 100
    }' /proc/loadavg /proc/stat
}
