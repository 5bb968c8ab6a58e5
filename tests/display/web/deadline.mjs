// Deadlines that grow with the machine's load: page_test.sh measures the factor as
// the other display tests do (time_factor.bash) and passes it in hundredths.
const factor = Number(process.env.VELMO_TIME_FACTOR || 100) / 100;

// ms scaled by the load factor.
export const scaled = (ms) => Math.round(ms * Math.max(1, factor));
