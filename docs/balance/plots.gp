# Drawn by scripts/sim-report; run from this folder.
set terminal pngcairo size 900,520 font ',10'
set datafile separator ','
set grid
set key off

set output 'active-wave.png'
set title 'Wave reached, active (one line per seed)'
set xlabel 'hours of play'
set ylabel 'wave'
unset logscale y
plot 'runs/active-1.csv' using ($1/3600):2 with lines lw 1.5, 'runs/active-2.csv' using ($1/3600):2 with lines lw 1.5, 'runs/active-3.csv' using ($1/3600):2 with lines lw 1.5, 'runs/active-4.csv' using ($1/3600):2 with lines lw 1.5, 'runs/active-5.csv' using ($1/3600):2 with lines lw 1.5, 'runs/active-6.csv' using ($1/3600):2 with lines lw 1.5, 'runs/active-7.csv' using ($1/3600):2 with lines lw 1.5, 'runs/active-8.csv' using ($1/3600):2 with lines lw 1.5

set output 'active-gold-per-second.png'
set title 'Gold per second, active (log scale, one line per seed)'
set ylabel 'gold per second'
set logscale y
plot 'runs/active-1.csv' using ($1/3600):($4>0?$4:1/0) with lines lw 1.5, 'runs/active-2.csv' using ($1/3600):($4>0?$4:1/0) with lines lw 1.5, 'runs/active-3.csv' using ($1/3600):($4>0?$4:1/0) with lines lw 1.5, 'runs/active-4.csv' using ($1/3600):($4>0?$4:1/0) with lines lw 1.5, 'runs/active-5.csv' using ($1/3600):($4>0?$4:1/0) with lines lw 1.5, 'runs/active-6.csv' using ($1/3600):($4>0?$4:1/0) with lines lw 1.5, 'runs/active-7.csv' using ($1/3600):($4>0?$4:1/0) with lines lw 1.5, 'runs/active-8.csv' using ($1/3600):($4>0?$4:1/0) with lines lw 1.5
unset logscale y

set datafile separator whitespace
set output 'active-time-per-wave.png'
set title 'Time per wave, active (median over seeds)'
set xlabel 'wave'
set ylabel 'minutes'
plot 'active-reach.dat' using 1:5 with linespoints pt 7 ps 0.6

set output 'active-spread.png'
set title 'First arrival at each wave, active: earliest to latest seed, and the median'
set xlabel 'wave'
set ylabel 'hours'
plot 'active-reach.dat' using 1:2:4 with filledcurves fs transparent solid 0.3, '' using 1:3 with lines lw 2
set datafile separator ','

set output 'casual-wave.png'
set title 'Wave reached, casual (one line per seed)'
set xlabel 'days'
set ylabel 'wave'
unset logscale y
plot 'runs/casual-1.csv' using ($1/86400):2 with lines lw 1.5, 'runs/casual-2.csv' using ($1/86400):2 with lines lw 1.5, 'runs/casual-3.csv' using ($1/86400):2 with lines lw 1.5, 'runs/casual-4.csv' using ($1/86400):2 with lines lw 1.5, 'runs/casual-5.csv' using ($1/86400):2 with lines lw 1.5, 'runs/casual-6.csv' using ($1/86400):2 with lines lw 1.5, 'runs/casual-7.csv' using ($1/86400):2 with lines lw 1.5, 'runs/casual-8.csv' using ($1/86400):2 with lines lw 1.5

set output 'casual-gold-per-second.png'
set title 'Gold per second, casual (log scale, one line per seed)'
set ylabel 'gold per second'
set logscale y
plot 'runs/casual-1.csv' using ($1/86400):($4>0?$4:1/0) with lines lw 1.5, 'runs/casual-2.csv' using ($1/86400):($4>0?$4:1/0) with lines lw 1.5, 'runs/casual-3.csv' using ($1/86400):($4>0?$4:1/0) with lines lw 1.5, 'runs/casual-4.csv' using ($1/86400):($4>0?$4:1/0) with lines lw 1.5, 'runs/casual-5.csv' using ($1/86400):($4>0?$4:1/0) with lines lw 1.5, 'runs/casual-6.csv' using ($1/86400):($4>0?$4:1/0) with lines lw 1.5, 'runs/casual-7.csv' using ($1/86400):($4>0?$4:1/0) with lines lw 1.5, 'runs/casual-8.csv' using ($1/86400):($4>0?$4:1/0) with lines lw 1.5
unset logscale y

set datafile separator whitespace
set output 'casual-time-per-wave.png'
set title 'Time per wave, casual (median over seeds)'
set xlabel 'wave'
set ylabel 'minutes'
plot 'casual-reach.dat' using 1:5 with linespoints pt 7 ps 0.6

set output 'casual-spread.png'
set title 'First arrival at each wave, casual: earliest to latest seed, and the median'
set xlabel 'wave'
set ylabel 'hours'
plot 'casual-reach.dat' using 1:2:4 with filledcurves fs transparent solid 0.3, '' using 1:3 with lines lw 2
set datafile separator ','

set output 'idle-wave.png'
set title 'Wave reached, idle (one line per seed)'
set xlabel 'hours of play'
set ylabel 'wave'
unset logscale y
plot 'runs/idle-1.csv' using ($1/3600):2 with lines lw 1.5, 'runs/idle-2.csv' using ($1/3600):2 with lines lw 1.5, 'runs/idle-3.csv' using ($1/3600):2 with lines lw 1.5, 'runs/idle-4.csv' using ($1/3600):2 with lines lw 1.5, 'runs/idle-5.csv' using ($1/3600):2 with lines lw 1.5, 'runs/idle-6.csv' using ($1/3600):2 with lines lw 1.5, 'runs/idle-7.csv' using ($1/3600):2 with lines lw 1.5, 'runs/idle-8.csv' using ($1/3600):2 with lines lw 1.5

set output 'idle-gold-per-second.png'
set title 'Gold per second, idle (log scale, one line per seed)'
set ylabel 'gold per second'
set logscale y
plot 'runs/idle-1.csv' using ($1/3600):($4>0?$4:1/0) with lines lw 1.5, 'runs/idle-2.csv' using ($1/3600):($4>0?$4:1/0) with lines lw 1.5, 'runs/idle-3.csv' using ($1/3600):($4>0?$4:1/0) with lines lw 1.5, 'runs/idle-4.csv' using ($1/3600):($4>0?$4:1/0) with lines lw 1.5, 'runs/idle-5.csv' using ($1/3600):($4>0?$4:1/0) with lines lw 1.5, 'runs/idle-6.csv' using ($1/3600):($4>0?$4:1/0) with lines lw 1.5, 'runs/idle-7.csv' using ($1/3600):($4>0?$4:1/0) with lines lw 1.5, 'runs/idle-8.csv' using ($1/3600):($4>0?$4:1/0) with lines lw 1.5
unset logscale y

set datafile separator whitespace
set output 'idle-time-per-wave.png'
set title 'Time per wave, idle (median over seeds)'
set xlabel 'wave'
set ylabel 'minutes'
plot 'idle-reach.dat' using 1:5 with linespoints pt 7 ps 0.6

set output 'idle-spread.png'
set title 'First arrival at each wave, idle: earliest to latest seed, and the median'
set xlabel 'wave'
set ylabel 'hours'
plot 'idle-reach.dat' using 1:2:4 with filledcurves fs transparent solid 0.3, '' using 1:3 with lines lw 2
set datafile separator ','
