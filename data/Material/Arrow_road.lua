-- A road that is planned but not laid.
return { color = "#6FC3FF", tint = "cover", glow = 0.6, pattern = "chevrons", accent = "#C4E9FF", tile = 0.4275,
  scroll = 0.8 }
