return { grey = true }
