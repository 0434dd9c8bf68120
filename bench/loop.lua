-- The loop of the engine figure in Lua 5.4: S := S + I*I for I = 1..N, I integer, S real.
-- Prints the processor milliseconds of the loop alone, median of the repetitions given.
-- Arguments: N, repetitions, and "global" to keep S in a global variable instead of a local.
local n = tonumber(arg[1]) or 1000000
local reps = tonumber(arg[2]) or 5
local useGlobal = arg[3] == "global"
local times = {}
for r = 1, reps do
  local t0 = os.clock()
  if useGlobal then
    S = 0.0
    for i = 1, n do S = S + i * i end
  else
    local s = 0.0
    for i = 1, n do s = s + i * i end
    if s < 0 then print(s) end
  end
  times[r] = (os.clock() - t0) * 1000
end
table.sort(times)
local m = (reps % 2 == 1) and times[(reps + 1) // 2] or (times[reps // 2] + times[reps // 2 + 1]) / 2
print(string.format("%.3f", m))
