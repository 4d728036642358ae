-- A road that is planned but not laid.
return { color = "#7CCBFF", tint = "cover", glow = 0.6, pattern = "chevrons", accent = "#FFFFFF", tile = 0.4275, scroll = 0.8 }
