# The instructions the managed runtime's collector spent in one callgrind output of one thread: the
# inclusive cost of every call from outside the collector into it. The collector is its collections
# (marking, finalizer queueing, the sweep's set-up), its lazy sweep and its fetching of heap blocks,
# all entered from the allocation slow paths; the allocation fast paths and the registration of
# finalizers stay outside (each object costs them wherever a collection falls). With show=1 the
# calls counted go to the standard error, by caller and callee.
BEGIN {
  n = split("GC_collect_or_expand GC_collect_a_little_inner GC_try_to_collect_inner GC_try_to_collect GC_gcollect " \
            "GC_stopped_mark GC_finish_collection GC_finalize GC_mark_some GC_start_reclaim GC_reclaim_all " \
            "GC_continue_reclaim GC_reclaim_small_nonempty_block GC_reclaim_generic " \
            "GC_new_hblk GC_allochblk GC_allochblk_nth GC_expand_hp_inner", names, " ")
  for (i = 1; i <= n; i++) collector[names[i]] = 1
}
# "(id) name" defines a compressed name, "(id)" uses it; recursion levels ("'2") are one function.
function function_name(text,   id, name) {
  if (match(text, /^\([0-9]+\)/)) {
    id = substr(text, 2, RLENGTH - 2); name = substr(text, RLENGTH + 2)
    if (name != "") names_by_id[id] = name
    name = names_by_id[id]
  } else name = text
  sub(/'[0-9]+$/, "", name)
  return name
}
/^fn=/ { caller = function_name(substr($0, 4)); next }
/^cfn=/ { callee = function_name(substr($0, 5)); next }
/^calls=/ { call_cost_next = 1; next }
call_cost_next {
  call_cost_next = 0
  if ((callee in collector) && !(caller in collector)) { total += $2; if (show) by_call[caller " -> " callee] += $2 }
}
END {
  printf "%d\n", total
  if (show) for (call in by_call) print by_call[call], call > "/dev/stderr"
}
